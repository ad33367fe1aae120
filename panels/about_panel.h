// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about panel: what the program does, its version, the project page and the donation link.
#include "toolkit/widgets.h"

namespace ondulis {

class PanelHost;

class AboutPanel : public Panel {
    Q_OBJECT
public:
    explicit AboutPanel(PanelHost& window);
    void showPanel();
    // Its ground shows the shared picture from the opening until the window hides.
    void disarmBackground() { backgroundArmed_ = false; }
    bool backgroundArmed() const { return backgroundArmed_; }

protected:
    // Escape closes the panel as its OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct ShellTestAccess;
    // The title states the word size, the note and the thank-you take their sizes in points.
    void prepareAtStart();
    void connectControls();
    // The about text and the note at the size and in the font they are shown in.
    void showAboutText();
    void openProjectPage();
    void donate();
    void hideThanks();

    PanelHost& window_;
    PaintBox* background_ = nullptr;
    Label* title_ = nullptr;
    Label* aboutText_ = nullptr;
    Label* projectLink_ = nullptr;
    Image* donationPicture_ = nullptr;
    Label* donationCaption_ = nullptr;
    Panel* thanks_ = nullptr;
    Label* thanksText_ = nullptr;
    PanelButton okButton_;
    ondulis::Shape* frame_ = nullptr;
    Timer* thanksTimer_ = nullptr; // hides the thank-you note
    bool backgroundArmed_ = false;
};

} // namespace ondulis
