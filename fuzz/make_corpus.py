#!/usr/bin/env python3
"""Writes small seed files for the fuzz targets.

Usage: make_corpus.py OUTDIR   (creates OUTDIR/score, creditor, csv, plan, settings, dispute and history)
The files are built byte by byte here, independent of the program's writer.
"""
import hashlib
import os
import struct
import sys


def u16_string(text):
    units = text.encode("utf-16-le")
    n = len(units) // 2
    if n < 0xFF:
        prefix = bytes([n])
    elif n < 0xFFFE:
        prefix = b"\xff" + struct.pack("<H", n)
    else:
        prefix = b"\xff\xff\xff" + struct.pack("<I", n)
    return b"\xff\xfe\xff" + prefix + units


def byte_string(raw):
    n = len(raw)
    if n < 0xFF:
        return bytes([n]) + raw
    if n < 0xFFFE:
        return b"\xff" + struct.pack("<H", n) + raw
    return b"\xff\xff\xff" + struct.pack("<I", n) + raw


def date(year, month, dow, day, hour, minute, second, ms):
    # The file's order: day, day of week, hour, ms, minute, month, second, year.
    return struct.pack("<8H", day, dow, hour, ms, minute, month, second, year)


def score_entry(bureau, when, name, score, progress, notes, encode=u16_string):
    return (date(*when) + encode(name) + struct.pack("<iii", bureau, score, progress)
            + encode(notes))


def creditor_record(name, account, address, amount, encode=u16_string):
    return encode(name) + encode(account) + encode(address) + struct.pack("<I", amount)


def score_files():
    march = (2008, 3, 3, 5, 14, 30, 15, 0)
    example = struct.pack("<I", 1) + score_entry(0, march, "Bank", 650, 0, "")
    assert len(example) == 48
    two = struct.pack("<I", 2) + score_entry(1, march, "A", 700, 0, "a\r\nb") + score_entry(
        3, (2009, 1, 4, 1, 0, 0, 0, 999), "x" * 300, 720, 20, "")
    one_byte = struct.pack("<I", 1) + score_entry(
        2, march, b"caf\xe9 \x80", 600, -5, b"n\x81", encode=byte_string)
    return {
        "empty": struct.pack("<I", 0),
        "example": example,
        "two": two,
        "one_byte": one_byte,
        "trailing": example + b"\x00\x01\x02",
        "short": example[:30],
        "count_too_big": struct.pack("<I", 5) + example[4:],
        "huge_count": b"\xff\xff\xff\xff" + example[4:],
        "length_64": struct.pack("<I", 1) + date(*march) + b"\xff\xff\xff\xff\xff\xff\xff"
        + struct.pack("<Q", 3) + b"abc" + struct.pack("<iii", 0, 0, 0) + b"\x00",
        "length_64_bad": struct.pack("<I", 1) + date(*march) + b"\xff\xff\xff\xff\xff\xff\xff"
        + struct.pack("<Q", 0x80000000),
        "utf16_2g": struct.pack("<I", 1) + date(*march) + b"\xff\xfe\xff\xff\xff\xff"
        + struct.pack("<I", 0x80000000),
    }


def creditor_files():
    example = struct.pack("<I", 1) + creditor_record("abc", "", "", 5)
    assert len(example) == 26
    return {
        "empty": struct.pack("<I", 0),
        "example": example,
        "two_same": struct.pack("<I", 2) + creditor_record("B", "1", "x", 0xFFFFFFFF) * 2,
        "long": struct.pack("<I", 1) + creditor_record("n" * 255, "a" * 65534, "", 1),
        "one_byte": struct.pack("<I", 1) + creditor_record(b"\x80\xe9", b"", b"\x00", 7,
                                                         encode=byte_string),
        "trailing": example + b"junk",
        "short": example[:20],
        "count_too_big": struct.pack("<I", 3) + example[4:],
        "huge_count": b"\xff\xff\xff\xff",
        "length_64_bad": struct.pack("<I", 1) + b"\xff\xff\xff\xff\xff\xff\xff"
        + struct.pack("<Q", 0xFFFFFFFFFFFFFFFF),
    }


def csv_files():
    return {
        "creditors": "\ufeffCreditor Name,Account Number,Mailing Addresses,Amount Owed\r\n"
        "\"Bank, N.A.\",12,\"1 Main St\r\nTown\",4294967295\r\n".encode(),
        "scores": "Date;Name;Bureau;Score;Progress;Notes/Goals\n"
        "2008-03-05 14:30:15;Bank;Trans Union;650;0;\"say \"\"hi\"\"\"\n".encode(),
    }


def plan_files():
    entry = ('{"name":"Bank","account":"12-34","rateHundredthsPercent":1999,'
             '"minimumCents":2500}')
    return {
        "plan": ('{"version":1,"budgetCents":60000,"creditors":[' + entry + ","
                 + entry.replace("Bank", "Caf\\u00e9") + ']}').encode(),
        "largest": ('{"version":1,"budgetCents":100000000000000,"creditors":[{"name":"A",'
                    '"account":"","rateHundredthsPercent":100000,'
                    '"minimumCents":100000000000000}]}').encode(),
        "beyond": ('{"version":1,"budgetCents":9223372036854775807,"creditors":[{"name":"A",'
                   '"account":"","rateHundredthsPercent":9223372036854775807,'
                   '"minimumCents":0}]}').encode(),
        "other_keys": ('{"x":[{"y":1}],"version":1,"budgetCents":0,"creditors":[{"name":"",'
                       '"account":"","rateHundredthsPercent":0,"minimumCents":0,"z":null}]}'
                       ).encode(),
        "numbers": ('{"version":2,"budgetCents":0,"firstMonth":"9900-01","creditors":[],'
                    '"x":[1e400,-1e400,123456789012345678901234567890,2.50,-0,1E5]}').encode(),
    }


def settings_files():
    return {
        "settings": ('{"goalScore":700,"yourName":"Ana","yourAddress":"12 Birch Lane\\nDover",'
                     '"note":"caf\\u00e9 \\"q\\""}').encode(),
        "other_keys": ('{"x":[{"y":[1,2.5,null,true]}],"big":123456789012345678901234567890,'
                       '"huge":1e400,"neg":-0}').encode(),
    }


def dispute_files():
    entry = ('{"recipient":"Trans Union","creditor":"Store Card","accountNumber":"12-34",'
             '"kind":"public-record","bankruptcyChapter":13,"reason":"Not mine\\nat all",'
             '"dateSent":"2026-01-31",'
             '"dateReceived":"2026-02-03","method":"certified-mail","trackingNumber":"9400",'
             '"afterFreeAnnualReport":true,"moreInformationLater":false,"dueDate":"2026-03-20",'
             '"status":"no-answer","dateAnswered":"2026-03-21","notes":"Caf\\u00e9",'
             '"firstDelinquency":"2016-02-29"}')
    return {
        "dispute": ('{"version":1,"disputes":[' + entry + ',{"kind":"collection",'
                    '"firstDelinquency":"9999-12-31","status":"sent","dateSent":"9999-12-31"}]}'
                    ).encode(),
        "other_keys": ('{"x":[{"y":1}],"version":1,"disputes":[{"kind":"inquiry","z":null}]}'
                       ).encode(),
        "public_records": ('{"version":1,"disputes":[{"kind":"judgment","recipient":"Acme",'
                           '"firstDelinquency":"2019-02-28"},{"kind":"paid-tax-lien",'
                           '"moreInformationLater":true,"moreInformationSent":"2026-02-04",'
                           '"dateSent":"2026-01-02","status":"sent"}]}').encode(),
    }


def history_files():
    entry = '{"date":"2026-03-15","name":"Caf\\u00e9","account":"12-34","owedCents":123456}'
    return {
        "history": ('{"version":1,"entries":[' + entry + ','
                    '{"date":"2026-03-16","name":"Caf\\u00e9","account":"12-34","owedCents":0,'
                    '"gone":true}]}').encode(),
        "largest": ('{"version":1,"entries":[{"date":"9999-12-31","name":"","account":"",'
                    '"owedCents":1000000000000}]}').encode(),
        "other_keys": ('{"x":[{"y":1}],"version":1,"entries":[{"date":"2026-02-28","name":"A",'
                       '"account":"","owedCents":0,"z":null}]}').encode(),
    }


def sealed_files():
    # The first byte chooses: even reads the rest as a sealed file, odd seals it.
    magic = bytes([0x89]) + b"TVSEAL" + bytes([1])
    return {
        "read_header_only": b"\x00" + magic + bytes(24 + 17),
        "read_not_sealed": b"\x02" + b"{}",
        "seal_short": b"\x01" + b"abc",
        "seal_log": b"\x03" + bytes(range(256)) * 4,
    }


def backup_files():
    # The first byte chooses: even reads the rest as it is, odd gives it its check first.
    magic = bytes([0x89]) + b"TVBACK" + bytes([1])
    head = magic + (1797508800).to_bytes(8, "little") + bytes([1])
    one = head + (1).to_bytes(4, "little") + (11).to_bytes(2, "little") + b"monitor.sav" + \
        (4).to_bytes(8, "little") + bytes(4)
    return {
        "empty_checked": b"\x01" + head + bytes(4),
        "one_file_checked": b"\x01" + one,
        "one_file_whole": b"\x00" + one + hashlib.blake2b(one, digest_size=32).digest(),
        "not_a_backup": b"\x00" + b"{}",
    }


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for kind, files in (("score", score_files()), ("creditor", creditor_files()),
                        ("csv", csv_files()), ("plan", plan_files()),
                        ("settings", settings_files()), ("dispute", dispute_files()), ("history", history_files()),
                        ("sealed", sealed_files()), ("backup", backup_files())):
        folder = os.path.join(sys.argv[1], kind)
        os.makedirs(folder, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
