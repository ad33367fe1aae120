// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QCryptographicHash>

#include "cli/critical.h"
#include "cli/language.h"
#include "cli/text.h"
#include "model/critical.h"
#include "model/cycles.h"
#include "statistics/search.h"

namespace ondulis::cli {

namespace {

// What each statistics list holds: the days of its base cycle's tops (or bottoms) that lie
// near those of the other cycles marked. In the statistics panel's order.
struct ListContent {
    ResultList list;
    // Index into kCycles, like the positions in cycles. The base is marked there too, so code that
    // names the other cycles has to leave it out.
    int base;
    std::array<bool, 4> cycles;
};

constexpr std::array<ListContent, 15> kListContents{{
    {ResultList::Emotional, Emotional, {true, false, false, false}},
    {ResultList::Intellectual, Intellectual, {false, true, false, false}},
    {ResultList::Physical, Physical, {false, false, true, false}},
    {ResultList::Intuitive, Intuitive, {false, false, false, true}},
    {ResultList::EmotionalIntellectual, Emotional, {true, true, false, false}},
    {ResultList::PhysicalIntellectual, Physical, {false, true, true, false}},
    {ResultList::PhysicalIntuitive, Physical, {false, false, true, true}},
    {ResultList::PhysicalEmotional, Physical, {true, false, true, false}},
    {ResultList::IntellectualIntuitive, Intellectual, {false, true, false, true}},
    {ResultList::EmotionalIntuitive, Emotional, {true, false, false, true}},
    {ResultList::PhysicalEmotionalIntellectual, Physical, {true, true, true, false}},
    {ResultList::PhysicalIntellectualIntuitive, Physical, {false, true, true, true}},
    {ResultList::EmotionalIntellectualIntuitive, Emotional, {true, true, false, true}},
    {ResultList::PhysicalEmotionalIntuitive, Physical, {true, false, true, true}},
    {ResultList::AllTogether, Physical, {true, true, true, true}},
}};

// One all-day entry. Summary and description are held unescaped; icsCalendar escapes them as it
// writes.
struct Event {
    std::int64_t day;
    std::size_t rank; // the order of events on one day
    std::string uid;
    std::string summary;
    std::string description;
};

// "a", "a and b", "a, b and c".
std::string joinedNames(const std::vector<std::string>& names) {
    // The code below reads names[0] and names.back(), so an empty list has to leave here.
    if (names.empty()) return {};
    std::string out = names[0];
    // Stops before the last name, which the translated "and" joins instead: for three names out
    // grows "a", "a, b", "a, b and c".
    for (std::size_t i = 1; i + 1 < names.size(); ++i)
        out += ", " + names[i];
    if (names.size() > 1) out = fill(translate("ondulis-cli", "%1 and %2"), {out, names.back()});
    return out;
}

std::string compactDate(DateTime day) {
    const Ymd d = decodeDate(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return text;
}

std::string stamp(DateTime utc) {
    const Ymd d = decodeDate(utc);
    // The time is a fraction of a day, so a whole second may come out slightly low: 43200.99999
    // must give 43201, hence the small addition before floor. The cap keeps the last instant of a
    // day from becoming 24:00:00, as the date is already decoded.
    const int seconds =
        std::min(86399, static_cast<int>(std::floor(timeOfDay(utc) * 86400.0 + 1e-4)));
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", d.year, d.month, d.day,
                  seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The birthday's part of a UID: the same for every export of one birthday, so that a newer
// export updates the events, without showing the date to whoever reads a published calendar.
// (Only some 44,000 birthdays fit in 120 years: whoever tries them all finds it.)
std::string birthdayKey(DateTime birthday) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray("ondulis birthday ") + compactDate(birthday).c_str(),
                                 QCryptographicHash::Sha256);
    return hash.toHex().left(16).toStdString();
}

// "emo-intel" for "Emo+Intel": the list's part of a UID.
std::string slug(std::string_view title) {
    std::string out;
    for (const char ch : title) {
        // Plain ASCII ranges, so the result does not depend on the locale. A run of other
        // characters gives a single hyphen, and none at the start.
        const bool alnum = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        if (alnum)
            out += ch;
        else if (ch >= 'A' && ch <= 'Z')
            out += static_cast<char>(ch + 32);
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    return out;
}

std::string whose(const CalendarRequest& r) {
    return r.name.empty()
               ? fill(translate("ondulis-cli", "Born %1"), {formatDate(r.birthday)})
               : fill(translate("ondulis-cli", "%1, born %2"), {r.name, formatDate(r.birthday)});
}

std::string forWhom(const CalendarRequest& r) {
    return r.name.empty() ? "" : " (" + r.name + ")";
}

void addListEvents(const CalendarRequest& r, std::int64_t first, std::int64_t end,
                   std::vector<Event>& events) {
    const StatisticsLists lists = searchDays(decodeDate(r.birthday), r.worst, std::nullopt);
    // The UID keeps English words: a calendar made in another language updates the same events.
    const std::string mode = r.worst ? "worst" : "best";
    for (std::size_t rank = 0; rank < kListContents.size(); ++rank) {
        const ListContent& content = kListContents[rank];
        std::vector<std::string> names, others;
        for (std::size_t i = 0; i < kCycles.size(); ++i) {
            if (!content.cycles[i]) continue;
            names.push_back(capitalisedCycleName(i));
            if (static_cast<int>(i) != content.base) others.push_back(cycleName(i));
        }
        std::string which;
        if (names.size() == kCycles.size())
            which = translate("ondulis-cli", "All together");
        else
            for (std::size_t i = 0; i < names.size(); ++i)
                which += (i ? " + " : "") + names[i];
        const std::string summary = fill(r.worst ? translate("ondulis-cli", "%1 worst day")
                                                 : translate("ondulis-cli", "%1 best day"),
                                         {which}) +
                                    forWhom(r);
        const char* title = titleOf(content.list);
        const auto base = static_cast<std::size_t>(content.base);
        std::string description =
            fill(r.worst ? translate("ondulis-cli", "%1: the %2 cycle at its bottom (power 0 %)")
                         : translate("ondulis-cli", "%1: the %2 cycle at its top (power 100 %)"),
                 {whose(r), cycleName(base)});
        if (!others.empty()) {
            const bool several = others.size() > 1;
            const std::string near =
                r.worst ? (several ? translate("ondulis-cli",
                                               ", within a few days of the bottoms of the %1 "
                                               "cycles (list \"%2\" of the Ondulis statistics)")
                                   : translate("ondulis-cli",
                                               ", within a few days of the bottoms of the %1 "
                                               "cycle (list \"%2\" of the Ondulis statistics)"))
                        : (several ? translate("ondulis-cli",
                                               ", within a few days of the tops of the %1 "
                                               "cycles (list \"%2\" of the Ondulis statistics)")
                                   : translate("ondulis-cli",
                                               ", within a few days of the tops of the %1 "
                                               "cycle (list \"%2\" of the Ondulis statistics)"));
            description +=
                fill(near, {joinedNames(others), translate("ondulis::StatisticsPanel", title)});
        }
        description += ".";
        const auto& dates = lists.of(content.list);
        for (const DateTime date : dates) {
            const std::int64_t day = dayNumber(date);
            if (day < first || day >= end) continue;
            events.push_back({day, rank,
                              "ondulis-" + birthdayKey(r.birthday) + "-" + mode + "-" +
                                  slug(title) + "-" + compactDate(date) + "@ondulis",
                              summary, description});
        }
    }
}

void addCriticalEvents(const CalendarRequest& r, std::int64_t first, std::int64_t end,
                       std::vector<Event>& events) {
    for (std::int64_t day = first; day < end; ++day) {
        const auto date = static_cast<DateTime>(day);
        const auto critical = criticalCyclesOn(r.birthday, date);
        std::vector<std::string> names, lower;
        for (std::size_t i = 0; i < kCycles.size(); ++i) {
            if (!critical[i]) continue;
            names.push_back(capitalisedCycleName(i));
            lower.push_back(cycleName(i));
        }
        if (names.empty()) continue;
        std::string which;
        for (std::size_t i = 0; i < names.size(); ++i)
            which += (i ? " + " : "") + names[i];
        std::string summary = fill(translate("ondulis-cli", "%1 critical day"), {which});
        if (names.size() > 1) summary += " (" + togetherWord(static_cast<int>(names.size())) + ")";
        summary += forWhom(r);
        const std::string description =
            fill(lower.size() > 1
                     ? translate("ondulis-cli", "%1: critical day of the %2 cycles, the first day "
                                                "on or past a crossing of the 50 % line.")
                     : translate("ondulis-cli", "%1: critical day of the %2 cycle, the first day "
                                                "on or past a crossing of the 50 % line."),
                 {whose(r), joinedNames(lower)});
        events.push_back(
            {day, kListContents.size(),
             "ondulis-" + birthdayKey(r.birthday) + "-critical-" + compactDate(date) + "@ondulis",
             summary, description});
    }
}

// "PT9H30M": the alarm's distance from the start of the event's day. Relative to the start, so
// that the calendar's own midnight of that day counts, wherever the calendar is.
std::string alarmTrigger(int minutes) {
    if (minutes == 0) return "PT0S";
    std::string out = "PT";
    if (minutes >= 60) out += std::to_string(minutes / 60) + "H";
    if (minutes % 60) out += std::to_string(minutes % 60) + "M";
    return out;
}

} // namespace

std::string icsText(std::string_view text) {
    const std::string valid = validUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const char ch = valid[i];
        switch (ch) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case ',':
            out += "\\,";
            break;
        case '\r':
            // CR LF is one line break: the LF is skipped so that it does not give a second "\n". A
            // lone CR counts as a break too.
            if (i + 1 < valid.size() && valid[i + 1] == '\n') ++i;
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += ch;
            break;
        default:
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // each byte of an accented letter would become '?'.
            out += (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ? '?' : ch;
        }
    }
    return out;
}

// Folds a content line to at most 75 octets, line break not counted, and ends it with CR LF. 200
// ASCII characters come out as pieces of 75, 74 and 51.
std::string icsLine(std::string_view line) {
    constexpr std::size_t kMaxOctets = 75;
    std::string out;
    std::size_t room = kMaxOctets; // the first line has no leading space
    while (line.size() > room) {
        // line[cut] is the first byte after the cut, and exists because the line is longer than
        // room. If a two-byte letter fills bytes 74 and 75, byte 75 is a continuation, so the cut
        // moves back to 74.
        std::size_t cut = room;
        // Never split a UTF-8 sequence: back off over continuation bytes.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        // The space that opens a continuation line counts towards its 75 octets.
        room = kMaxOctets - 1;
    }
    out.append(line);
    return out + "\r\n";
}

std::string listKey(ResultList list) {
    const auto content = std::find_if(kListContents.begin(), kListContents.end(),
                                      [list](const ListContent& c) { return c.list == list; });
    if (content == kListContents.end()) return {};
    std::string key;
    int count = 0;
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        if (content->cycles[i]) key += (count++ ? "+" : "") + std::string(kCycles[i].name);
    return count == static_cast<int>(kCycles.size()) ? "all" : key;
}

std::string icsCalendar(const CalendarRequest& r) {
    const std::int64_t first = dayNumber(r.firstDay);
    const std::int64_t end = first + r.days;
    std::vector<Event> events;
    addListEvents(r, first, end, events);
    if (r.critical) addCriticalEvents(r, first, end, events);
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.day != b.day ? a.day < b.day : a.rank < b.rank;
    });
    // A calendar needs at least one component.
    if (events.empty()) return {};

    const std::string stamped = stamp(r.stampUtc);
    // The calendar's name is shown wherever it is subscribed to: it names no birthday.
    const std::string calendarName =
        r.name.empty() ? (r.worst ? translate("ondulis-cli", "Ondulis worst days")
                                  : translate("ondulis-cli", "Ondulis best days"))
                       : fill(r.worst ? translate("ondulis-cli", "Ondulis worst days of %1")
                                      : translate("ondulis-cli", "Ondulis best days of %1"),
                              {r.name});
    std::string out = icsLine("BEGIN:VCALENDAR") + icsLine("VERSION:2.0") +
                      icsLine("PRODID:-//Ondulis//ondulis-cli " + r.version + "//EN") +
                      icsLine("CALSCALE:GREGORIAN") + icsLine("METHOD:PUBLISH") +
                      icsLine("X-WR-CALNAME:" + icsText(calendarName));
    for (const Event& e : events) {
        out += icsLine("BEGIN:VEVENT");
        out += icsLine("UID:" + e.uid);
        out += icsLine("DTSTAMP:" + stamped);
        out += icsLine("DTSTART;VALUE=DATE:" + compactDate(static_cast<DateTime>(e.day)));
        out += icsLine("DTEND;VALUE=DATE:" + compactDate(static_cast<DateTime>(e.day + 1)));
        out += icsLine("SUMMARY:" + icsText(e.summary));
        out += icsLine("DESCRIPTION:" + icsText(e.description));
        out += icsLine("TRANSP:TRANSPARENT");
        if (r.alarmMinutes) {
            out += icsLine("BEGIN:VALARM");
            out += icsLine("ACTION:DISPLAY");
            out += icsLine("DESCRIPTION:" + icsText(e.summary));
            out += icsLine("TRIGGER;RELATED=START:" + alarmTrigger(*r.alarmMinutes));
            out += icsLine("END:VALARM");
        }
        out += icsLine("END:VEVENT");
    }
    return out + icsLine("END:VCALENDAR");
}

} // namespace ondulis::cli
