# SPDX-License-Identifier: GPL-3.0-or-later
"""ondulis-cli ics read back with a real iCalendar parser (python3-icalendar) and checked
against ondulis-cli stats --json for the same birthday and days."""
import datetime
import json
import math
import os
import stat
import subprocess
import tempfile
import unittest

import icalendar

CLI = os.environ["ONDULIS_CLI"]
CYCLES = [("emotional", 28), ("intellectual", 33), ("physical", 23), ("intuitive", 38)]

# What each statistics list (by its key in the stats JSON) holds, as its events are called.
SUMMARIES = {
    "emotional": "Emotional", "intellectual": "Intellectual", "physical": "Physical",
    "intuitive": "Intuitive", "emotional+intellectual": "Emotional + Intellectual",
    "emotional+physical": "Emotional + Physical", "emotional+intuitive": "Emotional + Intuitive",
    "intellectual+physical": "Intellectual + Physical",
    "intellectual+intuitive": "Intellectual + Intuitive",
    "physical+intuitive": "Physical + Intuitive",
    "emotional+intellectual+physical": "Emotional + Intellectual + Physical",
    "emotional+intellectual+intuitive": "Emotional + Intellectual + Intuitive",
    "intellectual+physical+intuitive": "Intellectual + Physical + Intuitive",
    "emotional+physical+intuitive": "Emotional + Physical + Intuitive", "all": "All together",
}
TOGETHER = {2: "double", 3: "triple", 4: "quadruple"}

CLOCK = "2026-12-14 10:30:00"  # local time of the frozen clock


def faketime_library():
    for path in ("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                 "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
                 "/usr/lib/faketime/libfaketime.so.1"):
        if os.path.exists(path):
            return path
    raise unittest.SkipTest("libfaketime is not installed")


def run(args, settings=None, clock=CLOCK, zone="UTC", stdout=subprocess.PIPE):
    env = dict(os.environ)
    env["ONDULIS_SETTINGS"] = settings or "/nonexistent/ondulis.ini"
    env["LD_PRELOAD"] = faketime_library()
    env["FAKETIME"] = clock
    env["TZ"] = zone
    return subprocess.run([CLI] + args, env=env, stdout=stdout, stderr=subprocess.PIPE,
                          check=False)


def parse_date(iso):
    return datetime.date.fromisoformat(iso)


def ymd(text):
    y, m, d = text.split("/")
    return datetime.date(int(y), int(m), int(d))


def events_of(data):
    calendar = icalendar.Calendar.from_ical(data)
    return calendar, list(calendar.walk("VEVENT"))


class IcsTest(unittest.TestCase):
    def export(self, args, **kw):
        r = run(["ics"] + args, **kw)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, b"")
        return r.stdout

    def test_events_are_the_statistics_days(self):
        cases = [  # birthday, first day, days, extra options
            ("1980/06/15", "2034/01/01", 400, []),  # holds an "All together" day
            ("1980/06/15", "1992/01/15", 60, ["--worst"]),  # and one of the worst days
            ("1850/01/01", "1890/06/15", 120, []),  # before 30/12/1899
            ("1899/12/01", "1899/12/01", 90, ["--worst"]),  # across it
            ("1980/06/15", "2034/01/22", 1, []),  # one day
        ]
        for birthday, first, days, extra in cases:
            with self.subTest(birthday=birthday, first=first, days=days, extra=extra):
                stats = run(["stats", "--json", "--birthday", birthday] + extra)
                self.assertEqual(stats.returncode, 0, stats.stderr)
                lists = json.loads(stats.stdout)
                start = ymd(first)
                end = start + datetime.timedelta(days=days)
                word = "worst" if extra else "best"
                expected = sorted(
                    (parse_date(d), f"{SUMMARIES[title]} {word} day")
                    for title, dates in lists.items() for d in dates
                    if start <= parse_date(d) < end)
                data = self.export(["--birthday", birthday, "--date", first, "--days",
                                    str(days)] + extra)
                calendar, events = events_of(data)
                self.assertEqual(str(calendar["VERSION"]), "2.0")
                self.assertIn("Ondulis", str(calendar["PRODID"]))
                got = sorted((e.decoded("DTSTART"), str(e["SUMMARY"])) for e in events)
                self.assertEqual(got, expected)
                for e in events:
                    self.assertEqual(e.decoded("DTEND") - e.decoded("DTSTART"),
                                     datetime.timedelta(days=1))
                    self.assertEqual(e.decoded("DTSTAMP"),
                                     datetime.datetime(2026, 12, 14, 10, 30,
                                                       tzinfo=datetime.timezone.utc))
                uids = [str(e["UID"]) for e in events]
                self.assertEqual(len(set(uids)), len(uids))
                if birthday == "1980/06/15" and first == "2034/01/01":
                    self.assertIn((datetime.date(2034, 1, 22), "All together best day"), got)

    def test_critical_days_by_their_definition(self):
        cases = [("1980/06/15", "2013/03/05", 60), ("1850/01/01", "1899/12/01", 60),
                 ("2020/01/01", "2013/03/05", 40)]
        for birthday, first, days in cases:
            with self.subTest(birthday=birthday, first=first):
                born, start = ymd(birthday), ymd(first)
                expected = []
                for k in range(days):
                    day = start + datetime.timedelta(days=k)
                    n = (day - born).days
                    names = [name.capitalize() for name, p in CYCLES
                             if n % p in (0, math.ceil(p / 2))]
                    if names:
                        summary = " + ".join(names) + " critical day"
                        if len(names) > 1:
                            summary += f" ({TOGETHER[len(names)]})"
                        expected.append((day, summary))
                self.assertTrue(expected)
                data = self.export(["--birthday", birthday, "--date", first, "--days",
                                    str(days), "--critical"])
                _, events = events_of(data)
                got = sorted((e.decoded("DTSTART"), str(e["SUMMARY"])) for e in events
                             if "critical" in str(e["SUMMARY"]))
                self.assertEqual(got, expected)

    def test_lines_are_crlf_folded_whole_characters(self):
        name = ("Zoë Ångström-Łukasiewicz; \"Ωmega\", back\\slash and a long tail\n"
                "of accents: éèêëàâäîïôöùûüÿç — 日本語のなまえ 🙂")
        with tempfile.TemporaryDirectory() as folder:
            settings = os.path.join(folder, "ondulis.ini")
            with open(settings, "wb") as f:
                # name1;year;month;day;name2"year2;month2;day2;compare;one icon;click
                f.write(name.replace(";", "%3B").replace('"', "%22").replace("\n", "%0A")
                        .encode() +
                        b";1980;06;15;Bob\"1975;06;02;0;0;1\n")
            data = self.export(["--date", "2013/03/05", "--days", "40", "--critical"],
                               settings=settings)
        self.assertTrue(data.endswith(b"\r\n"))
        raw = data[:-2].split(b"\r\n")
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
        # Escaped as the RFC says: backslash, semicolon, comma and the line break.
        escaped = (name.replace("\\", "\\\\").replace(";", "\\;").replace(",", "\\,")
                   .replace("\n", "\\n"))
        unfolded = data.replace(b"\r\n ", b"").decode("utf-8").split("\r\n")
        summaries = [line for line in unfolded if line.startswith("SUMMARY:")]
        self.assertTrue(summaries)
        for line in summaries:
            self.assertTrue(line.endswith(" (" + escaped + ")"), line)
        folded = 0
        for line in raw:
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # each physical line holds whole characters
            folded += line.startswith(b" ")
        self.assertGreater(folded, 0)
        calendar, events = events_of(data)
        self.assertTrue(events)
        for e in events:
            self.assertTrue(str(e["SUMMARY"]).endswith(f" day ({name})")
                            or str(e["SUMMARY"]).endswith(f") ({name})"), str(e["SUMMARY"]))
            self.assertTrue(str(e["DESCRIPTION"]).startswith(name + ", born 15/06/1980: "))
        self.assertEqual(str(calendar["X-WR-CALNAME"]), "Ondulis best days of " + name)

    def test_a_second_export_keeps_the_uids(self):
        args = ["--birthday", "1980/06/15", "--date", "2034/01/01", "--days", "120",
                "--critical"]
        _, first = events_of(self.export(args))
        _, again = events_of(self.export(args, clock="2027-03-01 08:00:00"))
        self.assertEqual([str(e["UID"]) for e in first], [str(e["UID"]) for e in again])
        self.assertNotEqual(first[0].decoded("DTSTAMP"), again[0].decoded("DTSTAMP"))
        # A later window shares the days it overlaps, under the same UIDs.
        _, later = events_of(self.export(["--birthday", "1980/06/15", "--date", "2034/02/01",
                                          "--days", "120", "--critical"]))
        shared = {str(e["UID"]) for e in first} & {str(e["UID"]) for e in later}
        self.assertEqual(shared, {str(e["UID"]) for e in first
                                  if e.decoded("DTSTART") >= datetime.date(2034, 2, 1)})
        self.assertTrue(shared)
        # Another birthday, or the worst days, are other events.
        _, other = events_of(self.export(["--birthday", "1980/06/16"] + args[2:]))
        _, worst = events_of(self.export(args + ["--worst"]))
        uids = {str(e["UID"]) for e in first if "critical" not in str(e["SUMMARY"])}
        self.assertFalse(uids & {str(e["UID"]) for e in other})
        self.assertFalse(uids & {str(e["UID"]) for e in worst})

    def test_the_calendar_names_no_birthday(self):
        # A calendar published on a web server: its name and its UIDs do not give the birthday
        # away in any of its spellings, with or without a name in the settings.
        spellings = ["19800615", "1980-06-15", "15/06/1980", "1980/06/15"]
        with tempfile.TemporaryDirectory() as folder:
            settings = os.path.join(folder, "ondulis.ini")
            with open(settings, "wb") as f:
                f.write(b"Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n")
            for args, settings_file in ((["--birthday", "1980/06/15"], None), ([], settings)):
                for extra in ([], ["--worst"]):
                    with self.subTest(args=args, extra=extra):
                        data = self.export(args + ["--date", "2034/01/01", "--days", "120",
                                                   "--critical"] + extra,
                                           settings=settings_file)
                        calendar, events = events_of(data)
                        self.assertTrue(events)
                        texts = [str(calendar["X-WR-CALNAME"])] + [str(e["UID"]) for e in events]
                        for text in texts:
                            for spelling in spellings:
                                self.assertNotIn(spelling, text)
        self.assertEqual(str(calendar["X-WR-CALNAME"]), "Ondulis worst days of Ann")
        calendar, _ = events_of(self.export(["--birthday", "1980/06/15", "--date", "2034/01/01",
                                             "--days", "60"]))
        self.assertEqual(str(calendar["X-WR-CALNAME"]), "Ondulis best days")

    def test_the_stamp_is_the_clock_in_utc(self):
        for zone, expected in (("UTC0", "20261214T103000Z"), ("EST5", "20261214T153000Z"),
                               ("CET-1", "20261214T093000Z")):
            with self.subTest(zone=zone):
                data = self.export(["--birthday", "1980/06/15", "--date", "2034/01/01",
                                    "--days", "30"], zone=zone)
                stamps = {line for line in data.split(b"\r\n") if line.startswith(b"DTSTAMP:")}
                self.assertEqual(stamps, {b"DTSTAMP:" + expected.encode()})

    def test_output_file(self):
        args = ["--birthday", "1980/06/15", "--date", "2034/01/01", "--days", "60"]
        expected = self.export(args)
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "best.ics")
            old = os.umask(0o022)
            try:
                r = run(["ics", "-o", target] + args)
            finally:
                os.umask(old)
            self.assertEqual((r.returncode, r.stdout, r.stderr), (0, b"", b""))
            with open(target, "rb") as f:
                self.assertEqual(f.read(), expected)
            self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o644)

            # A regular file is replaced whole and keeps its permissions.
            os.chmod(target, 0o600)
            with open(target, "wb") as f:
                f.write(b"old " * 10000)
            r = run(["ics", "--output", target, "--critical"] + args)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(target, "rb") as f:
                self.assertEqual(f.read(), self.export(args + ["--critical"]))
            self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o600)

            # A folder is left as it is, also behind a link.
            folder_target = os.path.join(folder, "a folder")
            os.mkdir(folder_target)
            folder_link = os.path.join(folder, "a link to the folder")
            os.symlink("a folder", folder_link)
            with open(target, "rb") as f:
                before = f.read()
            for path in (folder_target, folder_link):
                with self.subTest(path=path):
                    r = run(["ics", "-o", path] + args)
                    self.assertEqual(r.returncode, 1)
                    self.assertEqual(r.stdout, b"")
                    self.assertIn(f'"{path}" is not a regular file'.encode(), r.stderr)
            self.assertTrue(os.path.isdir(folder_target) and not os.listdir(folder_target))
            self.assertTrue(os.path.islink(folder_link))
            with open(target, "rb") as f:
                self.assertEqual(f.read(), before)

            # A named pipe and a device are written into, as a shell's redirection would.
            fifo = os.path.join(folder, "a pipe")
            os.mkfifo(fifo)
            reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
            try:
                r = run(["ics", "-o", fifo] + args)
                self.assertEqual((r.returncode, r.stdout, r.stderr), (0, b"", b""))
                received = b""
                while chunk := os.read(reader, 65536):
                    received += chunk
            finally:
                os.close(reader)
            self.assertEqual(received, expected)
            self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode))
            r = run(["ics", "-o", "/dev/null"] + args)
            self.assertEqual((r.returncode, r.stdout, r.stderr), (0, b"", b""))
            self.assertTrue(stat.S_ISCHR(os.stat("/dev/null").st_mode))

            # A folder that does not exist: nothing written, exit 1.
            r = run(["ics", "-o", os.path.join(folder, "missing", "x.ics")] + args)
            self.assertEqual(r.returncode, 1)
            self.assertIn(b"missing/x.ics", r.stderr)
            # No temporary file is left behind.
            self.assertEqual(sorted(os.listdir(folder)),
                             ["a folder", "a link to the folder", "a pipe", "best.ics"])

    def test_output_through_a_link(self):
        args = ["--birthday", "1980/06/15", "--date", "2034/01/01", "--days", "60"]
        for relative, exists in ((True, True), (False, True), (True, False)):
            with self.subTest(relative=relative, exists=exists), \
                    tempfile.TemporaryDirectory() as folder:
                os.mkdir(os.path.join(folder, "calendars"))
                target = os.path.join(folder, "calendars", "best.ics")
                if exists:
                    with open(target, "wb") as f:
                        f.write(b"old")
                    os.chmod(target, 0o640)
                link = os.path.join(folder, "best.ics")
                os.symlink("calendars/best.ics" if relative else target, link)
                r = run(["ics", "-o", link] + args)
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                # The link stays; the file it names holds the calendar.
                self.assertTrue(os.path.islink(link))
                with open(target, "rb") as f:
                    self.assertEqual(f.read(), self.export(args))
                if exists:
                    self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o640)
                self.assertEqual(os.listdir(os.path.join(folder, "calendars")), ["best.ics"])

    def test_output_to_the_standard_output_by_name(self):
        args = ["--birthday", "1980/06/15", "--date", "2034/01/01", "--days", "60"]
        expected = self.export(args)
        for name in ("/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"):
            with self.subTest(name=name):
                # A pipe, as a script reads it.
                r = run(["ics", "-o", name] + args)
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                self.assertEqual(r.stdout, expected)
        # A file the shell opened for >>: what it holds stays, the calendar follows.
        with tempfile.TemporaryDirectory() as folder:
            log = os.path.join(folder, "log")
            with open(log, "wb") as f:
                f.write(b"earlier lines\n")
            with open(log, "ab") as out:
                r = run(["ics", "-o", "/dev/stdout"] + args, stdout=out)
            self.assertEqual((r.returncode, r.stderr), (0, b""))
            with open(log, "rb") as f:
                self.assertEqual(f.read(), b"earlier lines\n" + expected)
            self.assertEqual(os.listdir(folder), ["log"])

    def test_another_users_link_in_a_shared_folder_is_not_followed(self):
        if os.geteuid() != 0:
            self.skipTest("only root can give a link to another user")
        args = ["--birthday", "1980/06/15", "--date", "2034/01/01", "--days", "60"]
        with tempfile.TemporaryDirectory() as folder:
            shared = os.path.join(folder, "tmp")
            os.mkdir(shared)
            os.chmod(shared, 0o1777)
            home = os.path.join(folder, "home")
            os.mkdir(home)
            victim = os.path.join(home, "victim.txt")
            with open(victim, "wb") as f:
                f.write(b"private")
            os.chmod(victim, 0o600)
            # To a file of theirs, and to one not made yet.
            for pointed in (victim, os.path.join(home, "new.txt")):
                with self.subTest(pointed=pointed):
                    planted = os.path.join(shared, "best.ics")
                    os.symlink(pointed, planted)
                    os.lchown(planted, 65534, 65534)
                    try:
                        r = run(["ics", "-o", planted] + args)
                        self.assertEqual((r.returncode, r.stdout), (1, b""))
                        self.assertEqual(
                            r.stderr.decode(),
                            f'ondulis-cli: "{planted}" is a symbolic link of another user in a '
                            "folder anyone may write to; it was not followed and nothing was "
                            "written\n")
                        self.assertTrue(os.path.islink(planted))
                        self.assertEqual(os.listdir(shared), ["best.ics"])
                    finally:
                        os.unlink(planted)
            self.assertEqual(sorted(os.listdir(home)), ["victim.txt"])
            with open(victim, "rb") as f:
                self.assertEqual(f.read(), b"private")
            # The caller's own link there is followed.
            mine = os.path.join(shared, "mine.ics")
            os.symlink(victim, mine)
            r = run(["ics", "-o", mine] + args)
            self.assertEqual((r.returncode, r.stderr), (0, b""))
            with open(victim, "rb") as f:
                self.assertEqual(f.read(), self.export(args))

    def test_days_without_an_event_give_no_calendar(self):
        # 05/03/2013 holds no best day of 15/06/1980, but an intuitive critical day.
        args = ["--birthday", "1980/06/15", "--date", "2013/03/05", "--days", "1"]
        _, events = events_of(self.export(args + ["--critical"]))
        self.assertEqual(len(events), 1)
        message = (b"ondulis-cli: no event falls from 05/03/2013 to 05/03/2013; "
                   b"no calendar was written\n")
        r = run(["ics"] + args)
        self.assertEqual((r.returncode, r.stdout, r.stderr), (4, b"", message))
        with tempfile.TemporaryDirectory() as folder:
            old = os.path.join(folder, "old.ics")
            with open(old, "wb") as f:
                f.write(b"an earlier export")
            for target in (old, os.path.join(folder, "new.ics")):
                with self.subTest(target=target):
                    r = run(["ics", "-o", target] + args)
                    self.assertEqual((r.returncode, r.stdout, r.stderr), (4, b"", message))
            self.assertEqual(os.listdir(folder), ["old.ics"])
            with open(old, "rb") as f:
                self.assertEqual(f.read(), b"an earlier export")

    def test_leftovers_of_a_killed_write_are_removed(self):
        args = ["--birthday", "1980/06/15", "--date", "2034/01/01", "--days", "30"]
        with tempfile.TemporaryDirectory() as folder:
            # What a run killed before its rename leaves, and names that only look alike.
            ours = [".best.ics.aB3xQz", ".best.ics.Q7R2K9"]
            others = [".best.ics.backup", ".best.ics.202401", ".other.ics.aB3xQz",
                      "best.ics.aB3xQz"]
            for name in ours + others:
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(b"half")
            os.mkdir(os.path.join(folder, ".best.ics.Zz9aa1"))
            r = run(["ics", "-o", os.path.join(folder, "best.ics")] + args)
            self.assertEqual((r.returncode, r.stderr), (0, b""))
            self.assertEqual(sorted(os.listdir(folder)),
                             sorted(others + [".best.ics.Zz9aa1", "best.ics"]))


if __name__ == "__main__":
    unittest.main(verbosity=2)
