// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's fade: its opacity in steps of 15 every 30 ms, towards fully shown or hidden.
#include <QObject>

class QWidget;

namespace ondulis {

class Timer;

enum class FadeDirection { In, Out };

class WindowFade : public QObject {
    Q_OBJECT
public:
    explicit WindowFade(QWidget& window);

    int alphaBlendValue() const { return alpha_; }
    // Applies the value and pushes it to the display at once.
    void setAlphaBlendValue(int value);
    FadeDirection direction() const { return direction_; }
    void setDirection(FadeDirection direction) { direction_ = direction; }
    Timer& timer() { return *timer_; }
    // One step towards the direction's end; the last step of a fade-out emits fadedOut().
    void step();

signals:
    void fadedOut();

private:
    QWidget& window_;
    Timer* timer_ = nullptr;
    int alpha_ = 0;
    FadeDirection direction_ = FadeDirection::In;
};

} // namespace ondulis
