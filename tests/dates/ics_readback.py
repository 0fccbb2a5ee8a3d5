"""zuvuruv-cli's --dates JSON and .ics files, checked from outside.

The listed days are held against a reckoning of the day's branch by counting
days (1 January 2000 is stem 5, branch 7) and against the calendar files'
own month and year columns; every .ics file is read back by Python's
icalendar parser. Usage: ics_readback.py [RUNNER...] ZUVURUV_CLI, RUNNER the
command that runs a cross-built CLI (Wine for the Windows build).
"""

import datetime
import json
import os
import random
import re
import subprocess
import sys
import tempfile

from icalendar import Calendar

CLI = os.path.abspath(sys.argv[-1])
RUNNER = sys.argv[1:-1]
PROGRAM_DIR = os.path.dirname(os.path.abspath(CLI))
THAILAND = datetime.timezone(datetime.timedelta(hours=7))
SLOTS = ["23:30-00:30 น.", "01:30-02:30 น.", "03:30-04:30 น.", "05:30-06:30 น.",
         "07:30-08:30 น.", "09:30-10:30 น.", "11:30-12:30 น.", "13:30-14:30 น.",
         "15:30-16:30 น.", "17:30-18:30 น.", "19:30-20:30 น.", "21:30-22:30 น."]
WEEKDAYS = ["จ.", "อ.", "พ.", "พฤ.", "ศ.", "ส.", "อา."]  # Monday first
MONTHS = ["มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน", "กรกฎาคม",
          "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(args, cwd):
    return subprocess.run(RUNNER + [CLI] + args, capture_output=True, cwd=cwd, env=dict(os.environ, LC_ALL="C.UTF-8"))


def day_branch(date):
    n = (date - datetime.date(2000, 1, 1)).days % 60
    return (6 + n) % 12 + 1


def calendar_columns():
    """Date -> (year branch, month branch) from the calendar files' text."""
    days = {}
    line = re.compile(rb"^(\d{4}) (\d\d) (\d\d) \d{4}(\d\d)\d\d(\d\d)")
    for name in os.listdir(PROGRAM_DIR):
        if not re.fullmatch(r"Calendar\d+\.TXT", name):
            continue
        with open(os.path.join(PROGRAM_DIR, name), "rb") as f:
            for raw in f:
                m = line.match(raw)
                if m:
                    d = datetime.date(int(m[1]) - 543, int(m[2]), int(m[3]))
                    days[d] = (int(m[4]), int(m[5]))
    return days


COLUMNS = calendar_columns()


def read_ics(path):
    with open(path, "rb") as f:
        raw = f.read()
    check(raw.count(b"\n") == raw.count(b"\r\n"), path + ": a line not ended by CRLF")
    folded = 0
    for line in raw.split(b"\r\n")[:-1]:
        check(len(line) <= 75, path + ": a line of %d octets" % len(line))
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(path + ": a line splits a UTF-8 character: %r" % line)
        folded += line.startswith(b" ")
    return Calendar.from_ical(raw), folded


def events_of(cal):
    return [c for c in cal.walk() if c.name == "VEVENT"]


def slot_codes(fields, prefix):
    codes = set()
    for k in range(1, 13):
        text = fields.get(prefix + str(k), "")
        if re.fullmatch(r"\d+", text) and 1 <= int(text) <= 12:
            codes.add(int(text))
    return codes


def check_dates(name, doc, lists, first, last):
    """The JSON's dates against the independent reckoning."""
    day, month, year, hour = lists
    listed = doc["dates"]
    expected = []
    d = first
    while d <= last:
        if day_branch(d) in day:
            expected.append(d.isoformat())
        d += datetime.timedelta(days=1)
    check([e["date"] for e in listed] == expected, name + ": the listed days")
    hours = [SLOTS[b - 1] for b in sorted(hour)]
    for e in listed:
        d = datetime.date.fromisoformat(e["date"])
        ybranch, mbranch = COLUMNS[d]
        ok = (e["weekday"] == WEEKDAYS[d.weekday()] and e["day_branch"] == day_branch(d)
              and e["month_branch"] == mbranch and e["year_branch"] == ybranch
              and e["month_usable"] == (mbranch in month) and e["year_usable"] == (ybranch in year)
              and e["hours"] == hours)
        check(ok, name + ": " + json.dumps(e, ensure_ascii=False))
    return [e for e in listed if e["month_usable"] and e["year_usable"]]


def check_day_events(name, path, fully, reckoning, strict):
    cal, folded = read_ics(path)
    events = events_of(cal)
    check(folded > 0 or not strict, name + ": no long line was folded")
    check([e.decoded("DTSTART") for e in events]
          == [datetime.date.fromisoformat(f["date"]) for f in fully], name + ": the events are the fully usable days")
    for e, f in zip(events, fully):
        check(not isinstance(e.decoded("DTSTART"), datetime.datetime), name + ": an event with a time")
        check(e.decoded("DTEND") == e.decoded("DTSTART") + datetime.timedelta(days=1), name + ": DTEND")
        check(reckoning in str(e["SUMMARY"]), name + ": summary " + str(e["SUMMARY"]))
        check(all(h in str(e["DESCRIPTION"]) for h in f["hours"]), name + ": description " + str(e["DESCRIPTION"]))
        check("DTSTAMP" in e, name + ": DTSTAMP")
    uids = [str(e["UID"]) for e in events]
    check(len(set(uids)) == len(uids), name + ": UIDs repeat")
    return uids


def reckoning_case(tmp, name, args, first, last, lists_of, reckoning, strict=True):
    path = os.path.join(tmp, name + ".ics")
    r = run(args + ["--dates", "%s:%s" % (first, last), "--json", "--ics", path], tmp)
    if not check(r.returncode == 0, name + ": status %d %s" % (r.returncode, r.stderr.decode())):
        return
    doc = json.loads(r.stdout)
    fully = check_dates(name, doc, lists_of(doc["fields"]), first, last)
    check(len(fully) > 0 or not strict, name + ": no fully usable day")
    uids = check_day_events(name, path, fully, reckoning, strict)
    # The calendar file alone, again: the same events and UIDs.
    again = os.path.join(tmp, name + "-again.ics")
    r = run(args + ["--dates", "%s:%s" % (first, last), "--ics", again], tmp)
    check(r.returncode == 0 and r.stdout == b"", name + ": --ics alone")
    cal, _ = read_ics(again)
    check([str(e["UID"]) for e in events_of(cal)] == uids, name + ": UIDs are not stable")


def auspice_lists(fields):
    usable = slot_codes(fields, "Labelcanused")
    return usable, usable, usable, usable


def marriage_lists(fields):
    return (slot_codes(fields, "Labelusedraseeone"), slot_codes(fields, "Labelusedraseedeang"),
            slot_codes(fields, "Labelusedraseepee"), slot_codes(fields, "Labelusedraseeyam"))


def coin_case(tmp, name, args):
    path = os.path.join(tmp, name + ".ics")
    r = run(args + ["--json", "--ics", path], tmp)
    if not check(r.returncode == 0, name + ": status %d %s" % (r.returncode, r.stderr.decode())):
        return
    fields = json.loads(r.stdout)["fields"]
    expected = []
    form = re.compile(r"^\S+?\.(\d{1,2}) (\S+) (\d{4})$")
    for k in range(1, 7):
        m = form.match(fields["LabelAuspiceCoin%d" % k])
        if not m:
            continue
        d = datetime.date(int(m[3]) - 543, MONTHS.index(m[2]) + 1, int(m[1]))
        time = fields["LabelAuspiceTimeCoin%d" % k]
        if k <= 4:
            hh, mm = int(time[0:2]), int(time[3:5])
            start = datetime.datetime(d.year, d.month, d.day, hh, mm, tzinfo=THAILAND)
            expected.append((start, start + datetime.timedelta(hours=1)))
        else:
            check(time == "ทั้งวัน", name + ": slot %d time %s" % (k, time))
            expected.append((d, d + datetime.timedelta(days=1)))
    check(len(expected) == 6, name + ": %d slots filled" % len(expected))
    cal, _ = read_ics(path)
    events = events_of(cal)
    got = [(e.decoded("DTSTART"), e.decoded("DTEND")) for e in events]
    check(got == expected, name + ": the six times %r != %r" % (got, expected))
    for (start, _), e in zip(got, events):
        if isinstance(start, datetime.datetime):
            check(start.utcoffset() == datetime.timedelta(hours=7), name + ": not Thailand time")
            check(str(e["DTSTART"].params.get("TZID")) == "Asia/Bangkok", name + ": TZID")
    check(any(c.name == "VTIMEZONE" for c in cal.walk()), name + ": no VTIMEZONE")


def refusal_case(tmp, name, args, option):
    path = os.path.join(tmp, name + ".ics")
    r = run(args + ["--ics", path], tmp)
    err = r.stderr.decode()
    check(r.returncode == 2, name + ": status %d" % r.returncode)
    check(err.startswith("zuvuruv-cli: " + option + ": ") and err.count("\n") == 1, name + ": " + err)
    check(not os.path.exists(path) and r.stdout == b"", name + ": something was written")


def main():
    auspice = ["auspice", "--back", "90", "--prominent", "90", "--perform", "90", "--person1", "01",
               "--person2", "none", "--year", "2567", "--date", "2024-03-05"]
    marriage = ["marriage", "--groom", "2510", "--bride", "2513", "--date", "2024-03-05"]
    d = datetime.date
    with tempfile.TemporaryDirectory() as tmp:
        reckoning_case(tmp, "auspice", auspice, d(2024, 1, 1), d(2025, 12, 31), auspice_lists, "ฤกษ์ยาม")
        reckoning_case(tmp, "auspice-1983", auspice, d(1983, 11, 1), d(1984, 3, 31), auspice_lists, "ฤกษ์ยาม")
        reckoning_case(tmp, "marriage", marriage, d(2024, 1, 1), d(2024, 12, 31), marriage_lists, "ฤกษ์แต่งงาน")
        reckoning_case(tmp, "marriage-parents", marriage + ["--groom-father", "03", "--bride-mother", "12"],
                       d(2043, 10, 1), d(2045, 2, 28), marriage_lists, "ฤกษ์แต่งงาน")
        # Random inputs and ranges from a month to two years.
        rng = random.Random(20261216)
        first, last = d(1924, 1, 1), d(2057, 12, 31)
        for i in range(6):
            start = first + datetime.timedelta(days=rng.randrange((last - first).days))
            end = min(last, start + datetime.timedelta(days=rng.randrange(30, 731)))
            if i % 2:
                args = ["marriage", "--groom", str(rng.randrange(2468, 2600)), "--bride",
                        str(rng.randrange(2468, 2600)), "--date", "2024-03-05"]
                for parent in ["--groom-father", "--groom-mother", "--bride-father", "--bride-mother"]:
                    args += [parent, rng.choice(["none"] + ["%02d" % b for b in range(1, 13)])]
                reckoning_case(tmp, "random %d" % i, args, start, end, marriage_lists, "ฤกษ์แต่งงาน", False)
            else:
                args = ["auspice", "--back", str(rng.randrange(360)), "--prominent", str(rng.randrange(360)),
                        "--perform", str(rng.randrange(360)), "--person1", "%02d" % rng.randrange(1, 13),
                        "--person2", rng.choice(["none"] + ["%02d" % b for b in range(1, 13)]),
                        "--year", str(rng.randrange(2468, 2600)), "--date", "2024-03-05"]
                reckoning_case(tmp, "random %d" % i, args, start, end, auspice_lists, "ฤกษ์ยาม", False)
        coin_case(tmp, "coin", ["coin", "--stem", "1", "--branch", "1", "--year", "2567", "--month", "03",
                                "--day", "05"])
        coin_case(tmp, "coin-2", ["coin", "--stem", "6", "--branch", "10", "--year", "2580", "--month", "12",
                                  "--day", "31"])
        for name, value in [("outside", "2057-12-01:2058-01-31"), ("before", "1923-12-31:1924-01-31"),
                            ("reversed", "2024-03-01:2024-02-01"), ("no such day", "2024-02-30:2024-03-01"),
                            ("one-digit month", "2024-1-01:2024-02-01"), ("no colon", "2024-01-01")]:
            refusal_case(tmp, "auspice " + name, auspice + ["--dates", value], "--dates")
            refusal_case(tmp, "marriage " + name, marriage + ["--dates", value], "--dates")
        refusal_case(tmp, "ics without dates", auspice, "--ics")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


sys.exit(main())
