// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>

#include "cli/calendar.h"
#include "cli/compat.h"
#include "cli/critical.h"
#include "cli/language.h"
#include "cli/output_file.h"
#include "cli/text.h"
#include "model/clock.h"
#include "model/convert.h"
#include "model/cycles.h"
#include "model/datetime.h"
#include "model/validation.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "statistics/search.h"

#ifndef ONDULIS_VERSION
// Stands in when the build passes no version of its own. The same macro feeds --version and the
// version field of the ics request.
#define ONDULIS_VERSION "unknown"
#endif

namespace ondulis::cli {

namespace {

// Starts the messages on the error stream and the --version line. It is not translated, so scripts
// can match on it.
constexpr std::string_view kProgram = "ondulis-cli";

// The synopsis and the help in English; shown translated.
const char* const kSynopsis = QT_TRANSLATE_NOOP(
    "ondulis-cli",
    "Usage: ondulis-cli today    [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--json]\n"
    "       ondulis-cli curve    [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--days N] [--json]\n"
    "       ondulis-cli stats    [--birthday YYYY/MM/DD] [--worst] [--from-today]\n"
    "                            [--date YYYY/MM/DD] [--json]\n"
    "       ondulis-cli waybar   [--birthday YYYY/MM/DD] [--date YYYY/MM/DD]\n"
    "       ondulis-cli critical [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--days N] [--json]\n"
    "       ondulis-cli compat   [--birthday YYYY/MM/DD --with YYYY/MM/DD] [--json]\n"
    "       ondulis-cli ics      [--birthday YYYY/MM/DD] [--worst] [--date YYYY/MM/DD] [--days N]\n"
    "                            [--critical] [--alarm HH:MM] [-o FILE]\n"
    "       ondulis-cli --help | --version\n");

const char* const kHelp = QT_TRANSLATE_NOOP(
    "ondulis-cli",
    "\n"
    "Biorhythm powers as the Ondulis tray program shows them. Cycles come in the order\n"
    "emotional (28 days), intellectual (33), physical (23), intuitive (38).\n"
    "\n"
    "Commands:\n"
    "  today     the power (0..100 %) and level (0..10) of each cycle on the day, one line\n"
    "            per cycle; with comparison switched on in Ondulis (and no --birthday),\n"
    "            person 2's power and level follow on the same line\n"
    "  curve     the chart's numbers: one line per day, the date then the four powers\n"
    "  stats     the fifteen lists of the statistics panel, each under its title, one date\n"
    "            (dd/mm/yyyy) per line, a blank line between the lists\n"
    "  waybar    one line of JSON for a Waybar custom module (\"return-type\": \"json\"):\n"
    "            text, tooltip, class (the strongest cycle) and percentage (its power)\n"
    "  critical  the critical days from the date over 31 days: the first day on or past\n"
    "            each crossing of a cycle's 50 % line (phase 0 or half the period,\n"
    "            rounded up); one line per day, the date then its critical cycles, and\n"
    "            \"double\", \"triple\" or \"quadruple\" when several fall together\n"
    "  compat    the compatibility of two persons, 0..100 % per cycle and overall: 100\n"
    "            when their cycles run in step, 0 when half a period apart; it depends\n"
    "            on the two birthdays only. Without --birthday and --with: person 1 and\n"
    "            person 2 of the settings file, whether comparison is on or not\n"
    "  ics       an iCalendar file (RFC 5545) of the days of the statistics lists from\n"
    "            the date over 365 days: one all-day event per list and day, such as\n"
    "            \"Emotional best day\" or \"All together best day\"; import it into a\n"
    "            calendar program, or subscribe to it; exporting again updates the\n"
    "            same events\n"
    "\n"
    "Options:\n"
    "  --birthday YYYY/MM/DD  whose biorhythm; without it person 1 is read from the\n"
    "                         settings file of Ondulis\n"
    "  --with YYYY/MM/DD      compat: the other person's birthday (with --birthday)\n"
    "  --date YYYY/MM/DD      the day taken as today (default: today)\n"
    "  --days N               curve: how many days, centred on the date (default 31,\n"
    "                         the date - 15 to the date + 15, as the chart);\n"
    "                         critical, ics: how many days from the date (default 31\n"
    "                         and 365)\n"
    "  --worst                stats, ics: the worst days (power 0) instead of the best\n"
    "                         (100)\n"
    "  --from-today           stats: from the cycle repetition running today instead of\n"
    "                         from the birthday\n"
    "  --critical             ics: the critical days too\n"
    "  --alarm HH:MM          ics: each event reminds at that time of its day (a\n"
    "                         display alarm, which calendar programs show)\n"
    "  -o, --output FILE      ics: write the calendar to FILE instead of the standard\n"
    "                         output; FILE is replaced whole, never half written; a\n"
    "                         terminal, pipe or device (/dev/stdout) is written into;\n"
    "                         a folder is left alone, and so is another user's\n"
    "                         symbolic link in a folder anyone may write to (/tmp)\n"
    "  --json                 print JSON instead of text\n"
    "  -h, --help             show this help\n"
    "  --version              show the version\n"
    "\n"
    "Settings file: $ONDULIS_SETTINGS when set, otherwise the one Ondulis uses (ondulis.ini\n"
    "beside the program when there is one, else $XDG_CONFIG_HOME/ondulis/ondulis.ini).\n"
    "It is only read, never written. Person 2 counts as missing when the fields of its\n"
    "birthday do not form a date.\n"
    "\n"
    "Exit status: 0 done; 1 the output could not be written; 2 a bad command line or date;\n"
    "3 no usable settings file (give --birthday instead); 4 ics: no event falls in the\n"
    "days, so no calendar was written.\n");

// Longest curve: about a century, so a typo cannot flood a terminal.
constexpr int kMaxDays = 36525;

// What the parser needs to know about an option whatever the command: its long name and whether a
// value follows. With takesValue false, a form such as --json=1 is refused.
struct Option {
    std::string_view name;
    bool takesValue;
};

// A command and the long options it accepts. An option that exists but is not listed here gives
// the same "unknown option" message as one that does not exist at all.
struct CommandSpec {
    std::string_view name;
    std::vector<std::string_view> options;
};

const std::array<Option, 10> kOptions{{
    {"--birthday", true},
    {"--date", true},
    {"--days", true},
    {"--worst", false},
    {"--from-today", false},
    {"--json", false},
    {"--with", true},
    {"--critical", false},
    {"--output", true},
    {"--alarm", true},
}};

const std::array<CommandSpec, 7>& commands() {
    static const std::array<CommandSpec, 7> list{{
        {"today", {"--birthday", "--date", "--json"}},
        {"curve", {"--birthday", "--date", "--days", "--json"}},
        {"stats", {"--birthday", "--date", "--worst", "--from-today", "--json"}},
        {"waybar", {"--birthday", "--date"}},
        {"critical", {"--birthday", "--date", "--days", "--json"}},
        {"compat", {"--birthday", "--with", "--json"}},
        {"ics", {"--birthday", "--worst", "--date", "--days", "--critical", "--alarm", "--output"}},
    }};
    return list;
}

struct Arguments {
    std::string command;
    std::optional<std::string> birthday, date, days, with, output, alarm;
    bool worst = false;
    bool fromToday = false;
    bool json = false;
    bool critical = false;
};

struct Person {
    std::string name; // trimmed, as the tray's hints and the chart show it
    DateTime birthday = 0;
};

// The persons a command works on. Besides comparison, compat fills the second one too: from
// --with, or from the settings file whatever the comparison switch says.
struct People {
    Person first;
    std::optional<Person> second; // only while comparison is on
};

// A failure that ends the run with an exit code; the message is already written.
struct Stop {
    int code;
};

std::string quoted(std::string_view text) {
    return "\"" + printable(text) + "\"";
}

// Never returns, which the callers rely on: after a failed check they go on without a return or an
// else, for instance when parseArguments dereferences the option it has just looked up.
[[noreturn]] void usageError(std::ostream& err, const std::string& problem) {
    err << kProgram << ": " << problem << "\n" << translate("ondulis-cli", kSynopsis);
    throw Stop{kBadCommandLine};
}

void setOption(Arguments& a, const std::string& name, const std::string& value) {
    if (name == "--birthday") a.birthday = value;
    if (name == "--date") a.date = value;
    if (name == "--days") a.days = value;
    if (name == "--worst") a.worst = true;
    if (name == "--from-today") a.fromToday = true;
    if (name == "--json") a.json = true;
    if (name == "--with") a.with = value;
    if (name == "--critical") a.critical = true;
    if (name == "--output") a.output = value;
    if (name == "--alarm") a.alarm = value;
}

// What no single option can say wrong.
void checkCombination(const Arguments& a, std::ostream& err) {
    if (a.command == "compat" && a.birthday.has_value() != a.with.has_value())
        usageError(
            err,
            fill(translate("ondulis-cli", "%1 needs %2 too: compat takes both birthdays from the "
                                          "command line, or both persons from the settings file"),
                 {a.birthday ? "--birthday" : "--with", a.birthday ? "--with" : "--birthday"}));
    if (a.output && a.output->empty())
        usageError(err, translate("ondulis-cli", "-o needs a file name"));
}

Arguments parseArguments(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    if (args.empty()) usageError(err, translate("ondulis-cli", "no command given"));
    const std::string& first = args.front();
    if (first == "--help" || first == "-h") {
        out << translate("ondulis-cli", kSynopsis) << translate("ondulis-cli", kHelp);
        throw Stop{kDone};
    }
    if (first == "--version") {
        out << kProgram << " " << ONDULIS_VERSION << "\n";
        throw Stop{kDone};
    }
    const auto command = std::find_if(commands().begin(), commands().end(),
                                      [&](const CommandSpec& c) { return c.name == first; });
    if (command == commands().end())
        usageError(err, fill(translate("ondulis-cli", "unknown command %1"), {quoted(first)}));

    Arguments a;
    a.command = first;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // -o is the one short option: the usual name for an output file.
        const bool shortOutput = args[i] == "-o";
        const std::string arg = shortOutput ? std::string("--output") : args[i];
        if (arg == "--help" || arg == "-h") {
            out << translate("ondulis-cli", kSynopsis) << translate("ondulis-cli", kHelp);
            throw Stop{kDone};
        }
        if (arg.rfind("--", 0) != 0)
            usageError(err, fill(translate("ondulis-cli", "unexpected argument %1 for %2"),
                                 {quoted(arg), a.command}));
        const auto eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const std::string typed = shortOutput ? std::string("-o") : name;
        const auto option = std::find_if(kOptions.begin(), kOptions.end(),
                                         [&](const Option& o) { return o.name == name; });
        const bool allowed = std::find(command->options.begin(), command->options.end(), name) !=
                             command->options.end();
        if (option == kOptions.end() || !allowed)
            usageError(err, fill(translate("ondulis-cli", "unknown option %1 for %2"),
                                 {quoted(typed), a.command}));
        std::string value;
        if (option->takesValue) {
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                usageError(err, fill(translate("ondulis-cli", "%1 needs a value"), {typed}));
            }
        } else if (eq != std::string::npos) {
            usageError(err, fill(translate("ondulis-cli", "%1 takes no value"), {name}));
        }
        setOption(a, name, value);
    }
    checkCombination(a, err);
    return a;
}

// Turns CR LF pairs into plain line feeds for the terminal. The search restarts from the beginning
// after each replacement, so CR CR LF shrinks to CR LF and then to LF. It ends because each round
// removes one character; a CR without an LF behind it stays.
std::string withLineFeeds(std::string_view message) {
    std::string text(message);
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

// A date typed as YYYY/MM/DD or as ISO 8601's YYYY-MM-DD, checked as the birthday setup checks
// its fields, and then against the calendar, as the daily computation does.
DateTime parseDate(std::string_view option, const std::string& text, std::ostream& err) {
    const std::string head =
        std::string(kProgram) + ": " + std::string(option) + " " + quoted(text) + ": ";
    // One separator throughout: the first one found.
    const auto firstSeparator = text.find_first_of("/-");
    const char separator = firstSeparator == std::string::npos ? '/' : text[firstSeparator];
    const char other = separator == '/' ? '-' : '/';
    const auto cut1 = text.find(separator);
    const auto cut2 = cut1 == std::string::npos ? cut1 : text.find(separator, cut1 + 1);
    if (cut2 == std::string::npos || text.find(separator, cut2 + 1) != std::string::npos ||
        text.find(other) != std::string::npos) {
        err << head
            << translate("ondulis-cli", "write the date as YYYY/MM/DD, for example 1980/12/31")
            << "\n";
        throw Stop{kBadCommandLine};
    }
    const DateFields fields{text.substr(0, cut1), text.substr(cut1 + 1, cut2 - cut1 - 1),
                            text.substr(cut2 + 1)};
    const DateCheck check = validateBirthdays(fields, false, {});
    // Numbers outside the setup's ranges: say which ranges, not the setup's generic box text.
    if (check == DateCheck::MessageA) {
        err << head
            << translate("ondulis-cli", "out of range: the year goes from 1 to 2999, the month "
                                        "from 1 to 12 and the day from 1 to 31")
            << "\n";
        throw Stop{kBadCommandLine};
    }
    if (check != DateCheck::Accept) {
        err << head
            << withLineFeeds(translate("DateCheck", std::string(messageText(check)).c_str()))
            << "\n";
        throw Stop{kBadCommandLine};
    }
    const auto date =
        tryEncodeDate(*strToInt(fields.year), *strToInt(fields.month), *strToInt(fields.day));
    if (!date) {
        err << head
            << fill(translate("ondulis-cli", "%1 (that month has no such day)"),
                    {translate("DateCheck", std::string(kDateFormatWarning).c_str())})
            << "\n";
        throw Stop{kBadCommandLine};
    }
    return *date;
}

// Reads the --days value, from 1 to kMaxDays inclusive. Zero is refused, so the callers can count
// on at least one day, and first + days - 1 never lies before first.
int parseDays(const std::string& text, std::ostream& err) {
    const auto n = strToInt(text);
    if (!n || *n < 1 || *n > kMaxDays) {
        err << kProgram << ": --days " << quoted(text) << ": "
            << fill(translate("ondulis-cli", "give a whole number of days from 1 to %1"),
                    {std::to_string(kMaxDays)})
            << "\n";
        throw Stop{kBadCommandLine};
    }
    return *n;
}

// A time of day typed as HH:MM (or H:MM), in minutes after midnight.
int parseAlarm(const std::string& text, std::ostream& err) {
    const auto colon = text.find(':');
    const auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string hours = text.substr(0, colon);
    const std::string minutes = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (colon == std::string::npos || hours.size() > 2 || minutes.size() != 2 || !digits(hours) ||
        !digits(minutes) || std::stoi(hours) > 23 || std::stoi(minutes) > 59) {
        err << kProgram << ": --alarm " << quoted(text) << ": "
            << translate("ondulis-cli", "give the time of day as HH:MM, from 00:00 to 23:59")
            << "\n";
        throw Stop{kBadCommandLine};
    }
    return std::stoi(hours) * 60 + std::stoi(minutes);
}

// Empty when a field is no number or the three do not form a calendar date. It prints nothing,
// since readPeople words the message differently for person 1 and person 2.
std::optional<DateTime> birthdayOf(const DateFields& f) {
    const auto y = strToInt(f.year);
    const auto m = strToInt(f.month);
    const auto d = strToInt(f.day);
    if (!y || !m || !d) return std::nullopt;
    return tryEncodeDate(*y, *m, *d);
}

// Person 1 (and person 2 while comparison is on, or whenever needSecond) as the tray program
// loads them.
People readPeople(const std::string& programFolder, bool needSecond, std::ostream& err) {
    const std::string path = settingsFile(programFolder, err);
    const std::string head = std::string(kProgram) + ": ";
    const std::string hint =
        translate("ondulis-cli", "set the birthday up in Ondulis, or give --birthday YYYY/MM/DD") +
        "\n";
    // Only the first line is used. A missing file and one that cannot be read are told apart so
    // that the second message can carry the system's reason.
    const FirstLine first = readFirstLine(path);
    if (first.status == ReadStatus::Missing) {
        err << head << fill(translate("ondulis-cli", "no settings file at %1"), {quoted(path)})
            << "; " << hint;
        throw Stop{kNoSettings};
    }
    if (first.status == ReadStatus::Unreadable) {
        err << head
            << fill(translate("ondulis-cli", "the settings file %1 cannot be read (%2)"),
                    {quoted(path), printable(first.error)})
            << "; " << hint;
        throw Stop{kNoSettings};
    }
    const SettingsFields f = parseLine(first.line);
    const DateFields one{f.year1, f.month1, f.day1};
    // The tray program's own test first (numbers and ranges), then the calendar.
    const auto y = strToInt(one.year);
    const auto m = strToInt(one.month);
    const auto d = strToInt(one.day);
    // The three pointers-like optionals are tested before their values are compared; && stops at
    // the first empty one. The year ends at 2999 here, although tryEncodeDate is asked only
    // afterwards, so a later year in the file counts as no usable birthday.
    const bool inRange =
        y && m && d && *y >= 1 && *y <= 2999 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= 31;
    const auto b1 = inRange ? birthdayOf(one) : std::nullopt;
    if (!b1) {
        err << head
            << fill(translate("ondulis-cli",
                              "the settings file %1 holds no usable birthday for person 1"),
                    {quoted(path)})
            << "; " << hint;
        throw Stop{kNoSettings};
    }
    People people{{trimBlanks(storedNameAsUtf8(f.name1)), *b1}, std::nullopt};
    if (f.compare || needSecond) {
        // Person 2 goes through birthdayOf alone, without the range test used for person 1. A bad
        // date here stops the run rather than dropping the person, even for commands that would
        // show person 1 only, as long as comparison is on.
        const auto b2 = birthdayOf({f.year2, f.month2, f.day2});
        if (!b2) {
            // compat needs another hint than the rest: giving only --birthday would not help it,
            // as it then asks for --with too.
            err << head
                << fill(needSecond ? translate("ondulis-cli",
                                               "the settings file %1 holds no usable birthday for "
                                               "person 2; set it up in Ondulis (\"Compare with "
                                               ":\"), or give --birthday and --with")
                                   : translate("ondulis-cli",
                                               "the settings file %1 holds no usable birthday for "
                                               "person 2, and comparison is on"),
                        {quoted(path)})
                << (needSecond ? std::string("\n") : "; " + hint);
            throw Stop{kNoSettings};
        }
        people.second = Person{trimBlanks(storedNameAsUtf8(f.name2)), *b2};
    }
    return people;
}

// The command line's values, all checked before the settings file is looked at.
struct Values {
    std::optional<DateTime> birthday, with;
    DateTime current = 0; // the clock, read once
    DateTime moment = 0;  // "now": the --date keeps the current time of day
    DateTime day = 0;     // the day of the moment, at midnight
    int days = 31;
    std::optional<int> alarmMinutes; // ics: the reminder's time of day
};

Values checkValues(const Arguments& a, std::ostream& err) {
    Values v;
    if (a.birthday) v.birthday = parseDate("--birthday", *a.birthday, err);
    if (a.with) v.with = parseDate("--with", *a.with, err);
    v.current = now();
    // Only the day counts for the powers; the statistics' start moment keeps the time of day.
    // Before 30/12/1899 the time of day counts away from zero, so it is set, not added.
    v.moment =
        a.date ? atTimeOfDay(parseDate("--date", *a.date, err), timeOfDay(v.current)) : v.current;
    v.day = static_cast<DateTime>(dayNumber(v.moment));
    if (a.command == "ics") v.days = 365;
    if (a.days) v.days = parseDays(*a.days, err);
    if (a.alarm) v.alarmMinutes = parseAlarm(*a.alarm, err);
    // The days shown: curve centres them on the date, critical and ics start there (and an
    // event of ics ends the day after).
    const bool spansDays = a.command == "curve" || a.command == "critical" || a.command == "ics";
    const DateTime first = a.command == "curve" ? v.day - v.days / 2 : v.day;
    const DateTime last = first + v.days - 1 + (a.command == "ics" ? 1 : 0);
    if (spansDays && (first < encodeDate(1, 1, 1) || last > encodeDate(9999, 12, 31))) {
        err << kProgram << ": "
            << fill(a.command == "curve"
                        ? translate("ondulis-cli",
                                    "--days %1 around %2 leaves the calendar (years 1 to 9999)")
                        : translate("ondulis-cli",
                                    "--days %1 from %2 leaves the calendar (years 1 to 9999)"),
                    {std::to_string(v.days), formatDate(v.moment)})
            << "\n";
        throw Stop{kBadCommandLine};
    }
    return v;
}

// A birthday on the command line means the settings file is not opened at all: the name stays
// empty and comparison plays no part. Otherwise the last argument of readPeople makes person 2
// compulsory for compat.
People peopleFor(const Arguments& a, const Values& v, const std::string& programFolder,
                 std::ostream& err) {
    if (v.birthday) {
        People given{{"", *v.birthday}, std::nullopt};
        if (v.with) given.second = Person{"", *v.with};
        return given;
    }
    return readPeople(programFolder, a.command == "compat", err);
}

// One JSON object with a member per cycle, in the order of kCycles. The keys are the names from
// that table and do not go through translate(), so scripts see the same keys in each language.
std::string cyclesJson(const Powers& p) {
    std::string out = "{";
    for (std::size_t i = 0; i < kCycles.size(); ++i) {
        if (i) out += ",";
        out += jsonString(kCycles[i].name) + ":{\"period\":" + std::to_string(kCycles[i].period) +
               ",\"power\":" + std::to_string(p.value[i]) +
               ",\"level\":" + std::to_string(level(p.value[i])) + "}";
    }
    return out + "}";
}

std::string personJson(const Person& person, DateTime day) {
    return "\"name\":" + jsonString(person.name) +
           ",\"birthday\":" + jsonString(isoDate(person.birthday)) +
           ",\"cycles\":" + cyclesJson(powersOn(person.birthday, day));
}

std::string today(const Arguments& a, const Values& v, const People& people) {
    const DateTime day = v.moment;
    const Powers p1 = powersOn(people.first.birthday, day);
    if (a.json) {
        std::string out =
            "{\"date\":" + jsonString(isoDate(day)) + "," + personJson(people.first, day);
        if (people.second) out += ",\"person2\":{" + personJson(*people.second, day) + "}";
        return out + "}\n";
    }
    const std::optional<Powers> p2 =
        people.second ? std::optional(powersOn(people.second->birthday, day)) : std::nullopt;
    const std::string levelWord = translate("ondulis-cli", "level");
    auto powerAndLevel = [&levelWord](int power) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d %%  ", power);
        std::string text = number + levelWord;
        std::snprintf(number, sizeof number, " %2d", level(power));
        return text + number;
    };
    std::string out;
    for (std::size_t i = 0; i < kCycles.size(); ++i) {
        out += padded(cycleName(i), 13) + " " + powerAndLevel(p1.value[i]);
        if (p2) out += "    " + powerAndLevel(p2->value[i]);
        out += "\n";
    }
    return out;
}

std::string curve(const Arguments& a, const Values& v, const Person& person) {
    const DateTime centre = v.day;
    const int days = v.days;
    const DateTime firstDay = centre - days / 2; // 31 days: the centre - 15 .. the centre + 15
    std::string out;
    if (a.json)
        out = "{\"name\":" + jsonString(person.name) +
              ",\"birthday\":" + jsonString(isoDate(person.birthday)) +
              ",\"date\":" + jsonString(isoDate(centre)) + ",\"days\":[";
    for (int k = 0; k < days; ++k) {
        const DateTime day = firstDay + k;
        const Powers p = powersOn(person.birthday, day);
        if (a.json) {
            if (k) out += ",";
            out += "{\"date\":" + jsonString(isoDate(day));
            for (std::size_t i = 0; i < kCycles.size(); ++i)
                out += "," + jsonString(kCycles[i].name) + ":" + std::to_string(p.value[i]);
            out += "}";
        } else {
            char line[64];
            std::snprintf(line, sizeof line, "%s %3d %3d %3d %3d\n", formatDate(day).c_str(),
                          p.value[0], p.value[1], p.value[2], p.value[3]);
            out += line;
        }
    }
    if (a.json) out += "]}\n";
    return out;
}

std::string stats(const Arguments& a, const Values& v, const Person& person) {
    const std::optional<DateTime> from = a.fromToday ? std::optional(v.moment) : std::nullopt;
    const StatisticsLists lists = searchDays(decodeDate(person.birthday), a.worst, from);
    std::string out = a.json ? "{" : "";
    for (std::size_t n = 0; n < kPanelOrder.size(); ++n) {
        const char* title = titleOf(kPanelOrder[n]);
        const auto& dates = lists.of(kPanelOrder[n]);
        if (a.json) {
            out += (n ? "," : "") + jsonString(listKey(kPanelOrder[n])) + ":[";
            for (std::size_t i = 0; i < dates.size(); ++i)
                out += (i ? "," : "") + jsonString(isoDate(dates[i]));
            out += "]";
        } else {
            // The panel's grid titles, as the window shows them.
            out += (n ? "\n" : "") + translate("ondulis::StatisticsPanel", title) + "\n";
            for (const DateTime d : dates)
                out += formatDate(d) + "\n";
        }
    }
    if (a.json) out += "}\n";
    return out;
}

std::string waybar(const Values& v, const Person& person) {
    const Powers p = powersOn(person.birthday, v.moment);
    // The strongest cycle as the one-icon tray picks it: a tie stays with the earlier cycle.
    std::size_t best = 0;
    for (std::size_t i = 1; i < kCycles.size(); ++i)
        if (p.value[i] > p.value[best]) best = i;
    std::string text;
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        text += (i ? " " : "") + std::to_string(p.value[i]) + "%";
    // The one-icon tray hint, in the tray's words.
    std::string tooltip =
        fill(translate("ondulis::TrayIcons",
                       "Hello %1.\nToday your powers are :\n%2 % emotional\n%3 % intellectual\n"
                       "%4 % physical\n%5 % intuitive"),
             {markupEscaped(person.name), std::to_string(p.value[0]), std::to_string(p.value[1]),
              std::to_string(p.value[2]), std::to_string(p.value[3])});
    // Without a name there is nobody to greet: the greeting's line goes.
    if (person.name.empty()) tooltip.erase(0, tooltip.find('\n') + 1);
    return "{\"text\":" + jsonString(text) + ",\"tooltip\":" + jsonString(tooltip) +
           ",\"class\":" + jsonString(kCycles[best].name) +
           ",\"percentage\":" + std::to_string(p.value[best]) + "}\n";
}

} // namespace

// The variable's path is returned as it stands, without looking whether the file exists;
// readFirstLine finds that out. A note about the location goes to err but does not change the exit
// code.
std::string settingsFile(const std::string& programFolder, std::ostream& err) {
    if (const char* chosen = std::getenv("ONDULIS_SETTINGS"); chosen && *chosen) return chosen;
    // Reading only: no probe of the folder, just the file the tray program would have kept.
    const SettingsLocation where = existingSettingsLocation(programFolder);
    if (!where.note.empty()) err << kProgram << ": " << printable(where.note) << "\n";
    return where.path;
}

int run(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
        std::ostream& err) {
    try {
        const Arguments a = parseArguments(args, out, err);
        const Values v = checkValues(a, err);
        const People people = peopleFor(a, v, programFolder, err);
        std::string text;
        if (a.command == "today") text = today(a, v, people);
        if (a.command == "curve") text = curve(a, v, people.first);
        if (a.command == "stats") text = stats(a, v, people.first);
        if (a.command == "waybar") text = waybar(v, people.first);
        if (a.command == "critical")
            text = criticalDays(people.first.birthday, v.day, v.days, a.json);
        if (a.command == "compat")
            text = compatibilityReport({people.first.name, people.first.birthday},
                                       {people.second->name, people.second->birthday}, a.json);
        if (a.command == "ics") {
            CalendarRequest request;
            request.name = people.first.name;
            request.birthday = people.first.birthday;
            request.worst = a.worst;
            request.firstDay = v.day;
            request.days = v.days;
            request.critical = a.critical;
            request.alarmMinutes = v.alarmMinutes;
            request.stampUtc = localToUtc(v.current);
            request.version = ONDULIS_VERSION;
            text = icsCalendar(request);
            if (text.empty()) {
                err << kProgram << ": "
                    << fill(translate("ondulis-cli",
                                      "no event falls from %1 to %2; no calendar was written"),
                            {formatDate(v.day), formatDate(v.day + v.days - 1)})
                    << "\n";
                throw Stop{kNoEvent};
            }
            if (a.output) {
                writeFileAtomically(*a.output, text);
                text.clear();
            }
        }
        out << text;
    } catch (const Stop& stop) {
        if (stop.code != kDone) return stop.code;
    } catch (const std::exception& e) {
        err << kProgram << ": " << printable(errorText(e)) << "\n";
        return kFailed;
    }
    out.flush();
    if (!out) {
        err << kProgram << ": " << translate("ondulis-cli", "the output could not be written")
            << "\n";
        return kFailed;
    }
    return kDone;
}

} // namespace ondulis::cli
