# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an iCalendar file with Debian's python3-icalendar, an independent parser, and prints
what it understood as one JSON document for tst_orvelcal to check.

Usage: /usr/bin/python3 ics_check.py FILE
"""
import json
import sys

import icalendar


def text(value):
    return None if value is None else str(value)


def alarm_of(alarm):
    trigger = alarm.decoded("TRIGGER")
    return {
        "action": text(alarm.get("ACTION")),
        "description": text(alarm.get("DESCRIPTION")),
        # A duration before the event's start, in seconds (negative: before).
        "triggerSeconds": trigger.total_seconds(),
        "related": alarm["TRIGGER"].params.get("RELATED", "START"),
        "errors": [str(e) for e in getattr(alarm, "errors", [])],
    }


def main(path):
    with open(path, "rb") as f:
        raw = f.read()
    lines = raw.split(b"\r\n")
    calendar = icalendar.Calendar.from_ical(raw)
    events = []
    for event in calendar.walk("VEVENT"):
        stamp = event.decoded("DTSTAMP")
        categories = event.get("CATEGORIES")
        events.append({
            "uid": text(event.get("UID")),
            "start": event.decoded("DTSTART").isoformat(),
            "end": event.decoded("DTEND").isoformat(),
            "startIsDate": event["DTSTART"].params.get("VALUE") == "DATE",
            "stampUtc": stamp.utcoffset() is not None and stamp.utcoffset().total_seconds() == 0,
            "summary": text(event.get("SUMMARY")),
            "categories": [str(c) for c in categories.cats] if categories is not None else [],
            "description": text(event.get("DESCRIPTION")),
            "transp": text(event.get("TRANSP")),
            "rrule": "RRULE" in event,
            "alarms": [alarm_of(a) for a in event.walk("VALARM")],
            "errors": [str(e) for e in getattr(event, "errors", [])],
        })
    print(json.dumps({
        "version": text(calendar.get("VERSION")),
        "prodid": text(calendar.get("PRODID")),
        "calscale": text(calendar.get("CALSCALE")),
        "method": text(calendar.get("METHOD")),
        "name": text(calendar.get("X-WR-CALNAME")),
        "description": text(calendar.get("X-WR-CALDESC")),
        "errors": [str(e) for e in getattr(calendar, "errors", [])],
        # Every line ends with CRLF: the text after the last one is empty, and no bare LF is left.
        "crlfOnly": lines[-1] == b"" and all(b"\n" not in line for line in lines),
        "maxOctets": max(len(line) for line in lines),
        "events": events,
    }))


if __name__ == "__main__":
    main(sys.argv[1])
