#!/usr/bin/env python3
"""The package's changelog in Debian's format, newest release first, from the release history.

  debian_changelog.py --package NAME --maintainer "NAME <MAIL>" --out FILE VERSION=DATE...
"""
import argparse
import datetime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--package", required=True)
    parser.add_argument("--maintainer", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("releases", nargs="+", help="VERSION=YYYY-MM-DD, newest first")
    args = parser.parse_args()
    entries = []
    for release in args.releases:
        version, _, date = release.partition("=")
        day = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
        entries.append("%s (%s) stable; urgency=medium\n\n  * Release %s.\n\n -- %s  %s\n"
                       % (args.package, version, version, args.maintainer,
                          day.strftime("%a, %d %b %Y %H:%M:%S +0000")))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(entries))


if __name__ == "__main__":
    main()
