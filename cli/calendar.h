// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar command: best or worst days (and critical days) as an iCalendar file
// (RFC 5545) that calendar programs import or subscribe to.
#include <optional>
#include <string>

#include "model/datetime.h"
#include "statistics/search.h"

namespace ondulis::cli {

struct CalendarRequest {
    std::string name; // the person's name, empty when not known
    DateTime birthday = 0;
    bool worst = false;
    DateTime firstDay = 0; // the days firstDay .. firstDay + days - 1
    int days = 365;
    bool critical = false; // critical days too
    // A display alarm on each event at this many minutes after the start of its day.
    std::optional<int> alarmMinutes;
    DateTime stampUtc = 0; // the moment of the export, UTC, for DTSTAMP
    std::string version;   // of the program, for PRODID
};

// One all-day event per statistics list and date inside the days asked for (and one per
// critical day), each with its alarm when one is asked for. UIDs depend on the birthday (through
// a hash), the list and the date only, so importing a later export again updates the events
// instead of doubling them. CRLF line ends, lines folded at 75 octets. No text at all when no
// event falls in the days: a calendar holds at least one.
std::string icsCalendar(const CalendarRequest& request);

// A statistics list's key in the JSON output: the names of its cycles in the cycles' order,
// joined by '+' ("emotional+physical"), or "all" for the list of all four.
std::string listKey(ResultList list);

// Text escaped for a TEXT value (backslash, semicolon, comma, line breaks); any other control
// character becomes '?', bytes that are not UTF-8 become U+FFFD.
std::string icsText(std::string_view text);

// One content line folded at 75 octets, never inside a UTF-8 sequence, with its CRLF.
std::string icsLine(std::string_view line);

} // namespace ondulis::cli
