# SPDX-License-Identifier: GPL-3.0-or-later
"""ondulis-cli ics --alarm HH:MM read back with a real iCalendar parser (python3-icalendar): each
event carries one display alarm that goes off at that time of the event's own day."""
import datetime
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ics as ics  # noqa: E402  (its runner and parser, not its tests)

BIRTHDAY = ["--birthday", "1980/06/15"]


def at_time_of_day(day, trigger):
    """When a trigger relative to an all-day event's start goes off."""
    return datetime.datetime.combine(day, datetime.time()) + trigger


class IcsAlarmTest(unittest.TestCase):
    def export(self, args, **kw):
        r = ics.run(["ics"] + args, **kw)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, b"")
        return r.stdout

    def test_every_event_reminds_at_that_time_of_its_day(self):
        cases = [  # the option's value, the time it means, extra options
            ("09:30", datetime.time(9, 30), []),
            ("00:00", datetime.time(0, 0), ["--critical"]),  # the event's very start
            ("23:59", datetime.time(23, 59), ["--worst", "--critical"]),
            ("7:05", datetime.time(7, 5), []),  # a one-digit hour
        ]
        for value, time, extra in cases:
            with self.subTest(alarm=value, extra=extra):
                args = BIRTHDAY + ["--date", "2034/01/01", "--days", "120"] + extra
                _, events = ics.events_of(self.export(args + ["--alarm", value]))
                self.assertTrue(events)
                if "--critical" in extra:
                    self.assertTrue(any("critical" in str(e["SUMMARY"]) for e in events))
                for e in events:
                    alarms = list(e.walk("VALARM"))
                    self.assertEqual(len(alarms), 1, e["SUMMARY"])
                    alarm = alarms[0]
                    self.assertEqual(str(alarm["ACTION"]), "DISPLAY")
                    # A display alarm needs its text; it tells what the day is.
                    self.assertEqual(str(alarm["DESCRIPTION"]), str(e["SUMMARY"]))
                    trigger = alarm["TRIGGER"]
                    # Relative to the start of the event, the calendar's own midnight of that
                    # day wherever the calendar is.
                    self.assertEqual(trigger.params.get("RELATED", "START"), "START")
                    self.assertNotIn("VALUE", trigger.params)
                    day = e.decoded("DTSTART")
                    self.assertIs(type(day), datetime.date)
                    self.assertEqual(at_time_of_day(day, alarm.decoded("TRIGGER")),
                                     datetime.datetime.combine(day, time))

    def test_the_events_stay_those_without_the_alarm(self):
        args = BIRTHDAY + ["--date", "2034/01/01", "--days", "60", "--critical"]
        _, plain = ics.events_of(self.export(args))
        _, reminded = ics.events_of(self.export(args + ["--alarm=08:15"]))
        self.assertFalse(any(list(e.walk("VALARM")) for e in plain))
        key = lambda e: (str(e["UID"]), e.decoded("DTSTART"), str(e["SUMMARY"]),
                         str(e["DESCRIPTION"]))
        self.assertEqual([key(e) for e in reminded], [key(e) for e in plain])

    def test_a_bad_time_is_a_bad_command_line(self):
        for value in ("24:00", "12:60", "9:5", "0930", "12:30:00", "-1:30", "ab:cd", "", "12:",
                      ":30", "１２:３０"):
            with self.subTest(alarm=value):
                r = ics.run(["ics"] + BIRTHDAY + ["--alarm", value])
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertEqual(r.stdout, b"")
                # The time's own complaint, not an unknown option's.
                self.assertIn(f'--alarm "{value}": '.encode(), r.stderr)
        r = ics.run(["ics"] + BIRTHDAY + ["--alarm"])
        self.assertEqual((r.returncode, r.stdout), (2, b""))
        self.assertIn(b"--alarm needs a value", r.stderr)
        # Only the calendar has alarms.
        r = ics.run(["critical"] + BIRTHDAY + ["--alarm", "09:00"])
        self.assertEqual((r.returncode, r.stdout), (2, b""))
        self.assertIn(b'unknown option "--alarm" for critical', r.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
