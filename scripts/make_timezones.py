#!/usr/bin/python3
"""Writes data/TimeZones.ini: the zones the tray clock can show beside the local time.

Each section is a zone as the user sees it in the list. GMT is the text shown with it,
GmtWinter and GmtSummer are its offsets from GMT in hours (standard time and daylight-saving
time), Zone is its tz database name, which the program prefers when the system knows it.

Run with Debian's python3 (zoneinfo reads the system's tz database):
    /usr/bin/python3 scripts/make_timezones.py [year] > data/TimeZones.ini
"""
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

# (name shown, tz database name), west to east by standard offset.
ZONES = [
    ("International Date Line West", "Etc/GMT+12"),
    ("Pago Pago", "Pacific/Pago_Pago"),
    ("Hawaii", "Pacific/Honolulu"),
    ("Marquesas Islands", "Pacific/Marquesas"),
    ("Alaska", "America/Anchorage"),
    ("Los Angeles", "America/Los_Angeles"),
    ("Vancouver", "America/Vancouver"),
    ("Denver", "America/Denver"),
    ("Phoenix", "America/Phoenix"),
    ("Chicago", "America/Chicago"),
    ("Mexico City", "America/Mexico_City"),
    ("Saskatchewan", "America/Regina"),
    ("Central America", "America/Guatemala"),
    ("New York", "America/New_York"),
    ("Toronto", "America/Toronto"),
    ("Bogota", "America/Bogota"),
    ("Lima", "America/Lima"),
    ("Halifax", "America/Halifax"),
    ("Caracas", "America/Caracas"),
    ("Santiago", "America/Santiago"),
    ("Newfoundland", "America/St_Johns"),
    ("Sao Paulo", "America/Sao_Paulo"),
    ("Buenos Aires", "America/Argentina/Buenos_Aires"),
    ("South Georgia", "Atlantic/South_Georgia"),
    ("Azores", "Atlantic/Azores"),
    ("Cape Verde", "Atlantic/Cape_Verde"),
    ("London", "Europe/London"),
    ("Dublin", "Europe/Dublin"),
    ("Lisbon", "Europe/Lisbon"),
    ("Reykjavik", "Atlantic/Reykjavik"),
    ("Accra", "Africa/Accra"),
    ("Paris", "Europe/Paris"),
    ("Berlin", "Europe/Berlin"),
    ("Rome", "Europe/Rome"),
    ("Madrid", "Europe/Madrid"),
    ("Amsterdam", "Europe/Amsterdam"),
    ("Stockholm", "Europe/Stockholm"),
    ("Warsaw", "Europe/Warsaw"),
    ("Prague", "Europe/Prague"),
    ("Lagos", "Africa/Lagos"),
    ("Athens", "Europe/Athens"),
    ("Helsinki", "Europe/Helsinki"),
    ("Kyiv", "Europe/Kyiv"),
    ("Bucharest", "Europe/Bucharest"),
    ("Cairo", "Africa/Cairo"),
    ("Jerusalem", "Asia/Jerusalem"),
    ("Johannesburg", "Africa/Johannesburg"),
    ("Moscow", "Europe/Moscow"),
    ("Istanbul", "Europe/Istanbul"),
    ("Minsk", "Europe/Minsk"),
    ("Riyadh", "Asia/Riyadh"),
    ("Baghdad", "Asia/Baghdad"),
    ("Nairobi", "Africa/Nairobi"),
    ("Tehran", "Asia/Tehran"),
    ("Dubai", "Asia/Dubai"),
    ("Baku", "Asia/Baku"),
    ("Tbilisi", "Asia/Tbilisi"),
    ("Samara", "Europe/Samara"),
    ("Kabul", "Asia/Kabul"),
    ("Karachi", "Asia/Karachi"),
    ("Tashkent", "Asia/Tashkent"),
    ("Yekaterinburg", "Asia/Yekaterinburg"),
    ("New Delhi", "Asia/Kolkata"),
    ("Colombo", "Asia/Colombo"),
    ("Kathmandu", "Asia/Kathmandu"),
    ("Dhaka", "Asia/Dhaka"),
    ("Omsk", "Asia/Omsk"),
    ("Yangon", "Asia/Yangon"),
    ("Bangkok", "Asia/Bangkok"),
    ("Jakarta", "Asia/Jakarta"),
    ("Hanoi", "Asia/Ho_Chi_Minh"),
    ("Novosibirsk", "Asia/Novosibirsk"),
    ("Beijing", "Asia/Shanghai"),
    ("Hong Kong", "Asia/Hong_Kong"),
    ("Singapore", "Asia/Singapore"),
    ("Taipei", "Asia/Taipei"),
    ("Perth", "Australia/Perth"),
    ("Irkutsk", "Asia/Irkutsk"),
    ("Tokyo", "Asia/Tokyo"),
    ("Seoul", "Asia/Seoul"),
    ("Yakutsk", "Asia/Yakutsk"),
    ("Adelaide", "Australia/Adelaide"),
    ("Darwin", "Australia/Darwin"),
    ("Sydney", "Australia/Sydney"),
    ("Brisbane", "Australia/Brisbane"),
    ("Hobart", "Australia/Hobart"),
    ("Vladivostok", "Asia/Vladivostok"),
    ("Guam", "Pacific/Guam"),
    ("Lord Howe Island", "Australia/Lord_Howe"),
    ("Magadan", "Asia/Magadan"),
    ("Noumea", "Pacific/Noumea"),
    ("Auckland", "Pacific/Auckland"),
    ("Fiji", "Pacific/Fiji"),
    ("Kamchatka", "Asia/Kamchatka"),
    ("Chatham Islands", "Pacific/Chatham"),
    ("Tonga", "Pacific/Tongatapu"),
    ("Kiritimati", "Pacific/Kiritimati"),
]


def offsets(zone, year):
    """Standard and daylight-saving offset in hours over the year."""
    tz = ZoneInfo(zone)
    seen = set()
    day = datetime(year, 1, 1, 12, tzinfo=timezone.utc)
    while day.year == year:
        seen.add(day.astimezone(tz).utcoffset().total_seconds() / 3600)
        day += timedelta(days=1)
    return min(seen), max(seen)


def hours(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def gmt_text(value):
    if value == 0:
        return "GMT"
    sign = "+" if value > 0 else "-"
    minutes = round(abs(value) * 60)
    return f"GMT{sign}{minutes // 60:02d}:{minutes % 60:02d}"


def main():
    year = int(sys.argv[1]) if len(sys.argv) > 1 else 2026
    rows = [(name, zone, *offsets(zone, year)) for name, zone in ZONES]
    rows.sort(key=lambda row: row[2])  # stable: keeps the order above within one offset
    out = []
    for name, zone, winter, summer in rows:
        out += [f"[{name}]", f"GMT={gmt_text(winter)}", f"GmtSummer={hours(summer)}",
                f"GmtWinter={hours(winter)}", f"Zone={zone}", ""]
    sys.stdout.write("\n".join(out))


main()
