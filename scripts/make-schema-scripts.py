#!/usr/bin/env python3
"""Writes the two embedded database schema scripts of Relaymo Manager.

    Resources/database.sql          SQLite
    Resources/database_sql2005.sql  Microsoft SQL Server

Both files are UTF-16LE with a byte-order mark and CRLF line ends; the last
line has no line end. DBObjectManager reads them line by line and joins the
lines of a statement WITHOUT any separator until a line ends with ";", so the
text form below is part of the interface:

  * a statement's last line ends with ";" and no other line does;
  * every continuation line begins with a tab (or follows a line that ends
    with "(" or ","), so joined lines stay valid SQL;
  * statements are separated by empty lines only;
  * no comments and no batch separators: a comment line would swallow the
    statement joined after it.

Usage:
    make-schema-scripts.py            regenerate both files
    make-schema-scripts.py --check    verify the files on disk are current,
                                      well-formed, and that the SQLite script
                                      builds the schema and its seed rows

Standard library only.
"""

import argparse
import os
import sqlite3
import sys

SCHEMA_VERSION = "3.4"

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SQLITE_FILE = os.path.join(ROOT, "Resources", "database.sql")
MSSQL_FILE = os.path.join(ROOT, "Resources", "database_sql2005.sql")

SQLITE = "sqlite"
MSSQL = "mssql"

# Key column of tables whose ID the database assigns.
AUTO_ID = ("INTEGER PRIMARY KEY AUTOINCREMENT", "INTEGER PRIMARY KEY IDENTITY")
# Key column of the lookup tables whose IDs the seed rows write.
FIXED_ID = ("INTEGER PRIMARY KEY", "INTEGER PRIMARY KEY")
UUID = ("TEXT UNIQUE NOT NULL", "nvarchar(50) UNIQUE NOT NULL")
DATE_NULL = ("DATE NULL", "DATETIME NULL")
NOTES = ("text NULL", "ntext NULL")


def same(decl):
    return (decl, decl)


def rdp(decl):
    # Every RemoteDesktop column after ID is NOT NULL, same type in both dialects.
    return same(decl + " NOT NULL")


# (table, [(column, (sqlite type, sql server type))], [(fk column, referenced table)])
# Tables stand in creation order; every table comes after the tables it references.
TABLES = [
    ("PartnerGroup", [
        ("ID", AUTO_ID),
        ("UniqueID", UUID),
        ("DateModified", DATE_NULL),
        ("Name", same("nvarchar(300) NULL")),
        ("Notes", NOTES),
        ("IsDeleted", same("bit")),
        ("ParentGroup_ID", same("int null")),
    ], [("ParentGroup_ID", "PartnerGroup")]),

    ("Partner", [
        ("ID", AUTO_ID),
        ("UniqueID", UUID),
        ("DateModified", DATE_NULL),
        ("Name", same("nvarchar(300) NULL")),
        ("Notes", NOTES),
        ("IsDeleted", same("bit")),
        ("IsFavorite", same("bit")),
        ("PartnerGroup_ID", same("int NULL")),
    ], [("PartnerGroup_ID", "PartnerGroup")]),

    ("CustomFieldDesc", [
        ("ID", AUTO_ID),
        ("UniqueID", UUID),
        ("Name", same("nvarchar(300) NULL")),
        ("Type", same("INTEGER UNIQUE NOT NULL")),
    ], []),

    ("CustomField", [
        ("ID", AUTO_ID),
        ("UniqueID", UUID),
        ("Value", ("TEXT", "ntext")),
        ("Type", same("INTEGER NOT NULL")),
        ("PartnerID", same("INTEGER NOT NULL")),
    ], [("PartnerID", "Partner")]),

    ("RelaymoMode", [
        ("ID", FIXED_ID),
        ("UniqueID", UUID),
        ("Name", ("text NULL", "nvarchar(300) NULL")),
        ("SamName", ("text NULL", "nvarchar(300) NULL")),
        ("Notes", NOTES),
    ], []),

    ("RelaymoQuality", [
        ("ID", FIXED_ID),
        ("UniqueID", UUID),
        ("Name", same("nvarchar(300) NULL")),
        ("SamName", same("nvarchar(300) NULL")),
        ("Notes", NOTES),
    ], []),

    ("Relaymo", [
        ("ID", AUTO_ID),
        ("UniqueID", UUID),
        ("Address", same("nvarchar(200) NULL")),
        ("Password", same("nvarchar(500) NULL")),
        ("Partner_ID", ("INT NOT NULL", "INTEGER NOT NULL")),
        ("M_ID", ("INT NOT NULL", "INTEGER NOT NULL")),
        ("Q_ID", ("INT NOT NULL", "INTEGER NOT NULL")),
    ], [("Partner_ID", "Partner"), ("M_ID", "RelaymoMode"), ("Q_ID", "RelaymoQuality")]),

    ("RelaymoConnection", [
        ("ID", AUTO_ID),
        ("UniqueID", UUID),
        ("Start", DATE_NULL),
        ("Finish", DATE_NULL),
        ("Notes", NOTES),
        ("IsDeleted", same("bit")),
        ("WindowsUser", same("nvarchar(300) NULL")),
        ("Price", ("DECIMAL(18,4)", "DECIMAL(18,4) NULL")),
        ("Hash", ("INTEGER UNIQUE NOT NULL", "INT UNIQUE NOT NULL")),
        ("Relaymo_ID", same("INT NOT NULL")),
    ], [("Relaymo_ID", "Relaymo")]),

    ("Currency", [
        ("ID", AUTO_ID),
        ("UniqueID", UUID),
        ("Value", ("nvarchar(300) NOT NULL", "varchar(300) NOT NULL")),
    ], []),

    ("UserSetting", [
        ("ID", AUTO_ID),
        ("UniqueID", UUID),
        ("UserName", same("nvarchar(300)")),
        ("Name", same("nvarchar(300)")),
        ("Value", ("text", "ntext")),
    ], []),

    ("ChangeLog", [
        ("ID", AUTO_ID),
        ("UniqueID", same("nvarchar(300) UNIQUE NOT NULL")),
        ("UserName", same("nvarchar(300) NOT NULL")),
        ("DateModified", DATE_NULL),
        ("Value", ("TEXT NULL", "ntext NULL")),
    ], []),

    ("RemoteDesktop", [
        ("ID", AUTO_ID),
        ("UniqueID", rdp("nvarchar(50) UNIQUE")),
        ("mainUseRDP", rdp("bit")),
        ("mainUseConsole", rdp("bit")),
        ("mainComputer", rdp("nvarchar(255)")),
        ("mainUser", rdp("nvarchar(255)")),
        ("mainPassword", rdp("nvarchar(500)")),
        ("mainDomain", rdp("nvarchar(255)")),
        ("dispRes", rdp("tinyint")),
        ("dispPosX", rdp("int")),
        ("dispPosY", rdp("int")),
        ("dispWidth", rdp("int")),
        ("dispHeight", rdp("int")),
        ("dispColors", rdp("tinyint")),
        ("dispFullscreen", rdp("bit")),
        ("dispCBar", rdp("bit")),
        ("dispSmartSizing", rdp("bit")),
        ("dispRYMAutoSize", rdp("bit")),
        ("resAudio", rdp("tinyint")),
        ("resKeyboard", rdp("tinyint")),
        ("resPrinter", rdp("bit")),
        ("resClipboard", rdp("bit")),
        ("resSmartCards", rdp("bit")),
        ("resCOM", rdp("bit")),
        ("resPoS", rdp("bit")),
        ("resDrives", rdp("nvarchar(255)")),
        ("resPnP", rdp("nvarchar(255)")),
        ("programFile", rdp("nvarchar(255)")),
        ("programPath", rdp("nvarchar(255)")),
        ("expWallpaper", rdp("bit")),
        ("expFonts", rdp("bit")),
        ("expAero", rdp("bit")),
        ("expWinMoveDraw", rdp("bit")),
        ("expAnimate", rdp("bit")),
        ("expThemes", rdp("bit")),
        ("expBitmapCache", rdp("bit")),
        ("expReconnect", rdp("bit")),
        ("advAuthenticationLevel", rdp("tinyint")),
        ("advTSGProfileUsageMethod", rdp("bit")),
        ("advTSGUsageMethod", rdp("tinyint")),
        ("advTSGCredentialsSource", rdp("tinyint")),
        ("advTSGServerName", rdp("nvarchar(255)")),
        ("Partner_ID", rdp("INTEGER")),
    ], [("Partner_ID", "Partner")]),
]

# Seed rows: (table, values keyword, [columns], [values]).
# str values are written as quoted literals, int values as bare numbers.
# The IDs of Currency and UserSetting are left to the database.
SEED_ROWS = [
    ("Currency", "Values", ["UniqueID", "Value"], ["{cab1bd98-f42c-4b40-9e7e-578781ede25d}", "EUR"]),
    ("Currency", "Values", ["UniqueID", "Value"], ["{fd26978d-57a5-496b-98a1-437ba630d684}", "USD"]),
    ("Currency", "Values", ["UniqueID", "Value"], ["{158be30d-c02d-4fc7-9553-2992232089c2}", "\u20ac"]),  # euro sign
    ("Currency", "Values", ["UniqueID", "Value"], ["{57448ce0-02e8-46b4-8391-48b48206490a}", "$"]),
    ("RelaymoMode", "VALUES", ["ID", "UniqueID", "Name", "SamName"],
     [1, "{aff41688-df0e-4408-9e24-c8ef723d9a81}", "Remote control", "remoteControl"]),
    ("RelaymoMode", "VALUES", ["ID", "UniqueID", "Name", "SamName"],
     [2, "{fe63be7f-483b-445e-80e0-d479dbec57de}", "Presentation", "presentation"]),
    ("RelaymoMode", "VALUES", ["ID", "UniqueID", "Name", "SamName"],
     [3, "{60b5c93e-6a7f-44e3-9560-4ae70925f0c1}", "File transfer", "fileTransfer"]),
    ("RelaymoMode", "VALUES", ["ID", "UniqueID", "Name", "SamName"],
     [4, "{a3d00ad5-c8cf-4050-b885-922cedfae367}", "VPN", "vpn"]),
    ("RelaymoQuality", "VALUES", ["ID", "UniqueID", "Name", "SamName"],
     [1, "{c717130d-4d5d-4b9a-af9b-372c45942b48}", "Automatic quality selection", "1"]),
    ("RelaymoQuality", "VALUES", ["ID", "UniqueID", "Name", "SamName"],
     [2, "{192a0bef-d561-453a-8b24-843b47d22417}", "Optimize quality", "2"]),
    ("RelaymoQuality", "VALUES", ["ID", "UniqueID", "Name", "SamName"],
     [3, "{04c4d328-ffd2-4eeb-b853-3e09442948ec}", "Optimize speed", "3"]),
    ("RelaymoQuality", "VALUES", ["ID", "UniqueID", "Name", "SamName"],
     [4, "{b0adffb5-6fdc-44b6-83ea-8bf0bf27893d}", "Custom settings", "4"]),
    ("UserSetting", "VALUES", ["UniqueID", "UserName", "Name", "Value"],
     ["{6a107034-920f-4240-8dc5-0514bd2cfa24}", "All", "Manager.DBVersion", SCHEMA_VERSION]),
]


# ---------------------------------------------------------------------------
# Rendering
# ---------------------------------------------------------------------------

def sql_literal(value):
    if isinstance(value, int):
        return str(value)
    return "'" + value.replace("'", "''") + "'"


def create_table_lines(dialect, table, columns, foreign_keys):
    column_index = 0 if dialect == SQLITE else 1
    # The SQL Server form of RemoteDesktop has no blank before the parenthesis.
    opener = "(" if (dialect == MSSQL and table == "RemoteDesktop") else " ("
    body = ["\t%s %s" % (name, types[column_index]) for name, types in columns]
    body += ["\tFOREIGN KEY (%s) references %s(ID)" % (column, ref) for column, ref in foreign_keys]
    lines = ["CREATE TABLE " + table + opener]
    lines += [line + "," for line in body[:-1]]
    lines.append(body[-1])
    lines.append("\t);")
    return lines


def insert_line(table, keyword, columns, values):
    return "INSERT INTO %s(%s) %s (%s);" % (
        table, ", ".join(columns), keyword, ", ".join(sql_literal(v) for v in values))


def script_lines(dialect):
    statements = [create_table_lines(dialect, *table) for table in TABLES]
    statements += [[insert_line(*row)] for row in SEED_ROWS]
    lines = []
    for index, statement in enumerate(statements):
        if index:
            lines.append("")
        lines += statement
    return lines


def encode_script(lines):
    # CR LF after every line but the last.
    return b"\xff\xfe" + "\r\n".join(lines).encode("utf-16-le")


# ---------------------------------------------------------------------------
# Checks
# ---------------------------------------------------------------------------

class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def decode_script(data, path):
    expect(data[:2] == b"\xff\xfe", "%s: no UTF-16LE byte-order mark" % path)
    expect(len(data) % 2 == 0, "%s: odd number of bytes" % path)
    text = data[2:].decode("utf-16-le")
    expect("\ufeff" not in text, "%s: stray byte-order mark inside the text" % path)
    expect(not text.endswith("\r\n") and not text.endswith("\n"), "%s: line end after the last line" % path)
    expect("\n" not in text.replace("\r\n", ""), "%s: LF without CR" % path)
    expect("\r" not in text.replace("\r\n", ""), "%s: CR without LF" % path)
    return text.split("\r\n")


def read_statements(lines, skip_inserts):
    """Splits the lines exactly as DBObjectManager's script reader does."""
    statements = []
    position = 0
    while position < len(lines):
        statement = ""
        while position < len(lines):
            line = lines[position]
            position += 1
            statement += line
            if line.endswith(";"):
                break
        if skip_inserts and statement.strip().upper().startswith("INSERT INTO"):
            continue
        statements.append(statement)
    return statements


def check_line_rules(lines, path):
    statement_started = False
    previous = ""
    for number, line in enumerate(lines, 1):
        where = "%s:%d" % (path, number)
        expect(line.strip() not in ("GO", "go") and not line.lstrip().startswith("--"),
               where + ": comment or batch separator")
        if line in ("", "\t"):
            expect(not statement_started, where + ": empty line inside a statement")
            continue
        if statement_started:
            expect(line.startswith("\t") or previous.endswith("(") or previous.endswith(","),
                   where + ": continuation line would be glued to the previous one")
        else:
            expect(line.startswith("CREATE TABLE ") or line.startswith("INSERT INTO "),
                   where + ": unexpected statement start")
        statement_started = not line.endswith(";")
        previous = line
    expect(not statement_started, path + ": last statement does not end with ';'")


def check_sqlite_build(statements_with_data, statements_without_data):
    expected_tables = [t[0] for t in TABLES]

    def build(statements):
        db = sqlite3.connect(":memory:", isolation_level=None)
        db.execute("BEGIN")
        for statement in statements:
            try:
                db.execute(statement)
            except sqlite3.Error as error:
                raise CheckFailed("SQLite rejected %r: %s" % (statement[:80], error))
        db.execute("COMMIT")
        return db

    db = build(statements_with_data)
    tables = [r[0] for r in db.execute(
        "SELECT name FROM sqlite_master WHERE type='table' AND name <> 'sqlite_sequence' ORDER BY rowid")]
    expect(tables == expected_tables, "tables created: %r" % tables)

    for table, columns, foreign_keys in TABLES:
        info = db.execute("PRAGMA table_info(%s)" % table).fetchall()
        expect([r[1] for r in info] == [c[0] for c in columns], "%s: column names/order %r" % (table, info))
        for row, (name, types) in zip(info, columns):
            declared = types[0]
            expect(declared.upper().startswith(row[2].upper()), "%s.%s: declared type %r" % (table, name, row[2]))
            expect(bool(row[3]) == ("NOT NULL" in declared.upper()), "%s.%s: nullability" % (table, name))
            expect(bool(row[5]) == (name == "ID"), "%s.%s: primary key" % (table, name))
        fks = sorted((r[3], r[2], r[4]) for r in db.execute("PRAGMA foreign_key_list(%s)" % table))
        expect(fks == sorted((c, ref, "ID") for c, ref in foreign_keys), "%s: foreign keys %r" % (table, fks))

    autoincrement = {r[0] for r in db.execute(
        "SELECT name FROM sqlite_master WHERE type='table' AND sql LIKE '%AUTOINCREMENT%'")}
    expect(autoincrement == set(expected_tables) - {"RelaymoMode", "RelaymoQuality"},
           "AUTOINCREMENT tables: %r" % sorted(autoincrement))

    counts = {t: db.execute("SELECT COUNT(*) FROM %s" % t).fetchone()[0] for t in expected_tables}
    expect(sum(counts.values()) == len(SEED_ROWS), "seed row count %r" % counts)
    for table, _keyword, columns, values in SEED_ROWS:
        where = " AND ".join("%s = ?" % c for c in columns)
        found = db.execute("SELECT COUNT(*) FROM %s WHERE %s" % (table, where), values).fetchone()[0]
        expect(found == 1, "%s: seed row %r not found intact" % (table, values))
    expect(db.execute("SELECT group_concat(ID) FROM (SELECT ID FROM Currency ORDER BY ID)").fetchone()[0] == "1,2,3,4",
           "currency IDs are not numbered 1 to 4")
    expect(db.execute("SELECT Value FROM Currency WHERE ID = 3").fetchone()[0] == "\u20ac",
           "third currency is not the euro sign")
    expect(db.execute("SELECT COUNT(*) FROM RelaymoMode WHERE Notes IS NULL").fetchone()[0] == 4, "mode notes")
    expect(db.execute("SELECT Value FROM UserSetting WHERE UserName = 'All' AND Name = 'Manager.DBVersion'")
           .fetchone()[0] == SCHEMA_VERSION, "version row")

    # The duplicate key of a connection is unique.
    db.execute("INSERT INTO Partner (UniqueID, IsDeleted, IsFavorite) VALUES ('{p}', 0, 0)")
    db.execute("INSERT INTO Relaymo (UniqueID, Partner_ID, M_ID, Q_ID) VALUES ('{r}', 1, 1, 1)")
    db.execute("INSERT INTO RelaymoConnection (UniqueID, IsDeleted, Hash, Relaymo_ID) VALUES ('{c1}', 0, 7, 1)")
    try:
        db.execute("INSERT INTO RelaymoConnection (UniqueID, IsDeleted, Hash, Relaymo_ID) VALUES ('{c2}', 0, 7, 1)")
        raise CheckFailed("a second connection with the same Hash was accepted")
    except sqlite3.IntegrityError:
        pass
    db.close()

    db = build(statements_without_data)
    tables = [r[0] for r in db.execute(
        "SELECT name FROM sqlite_master WHERE type='table' AND name <> 'sqlite_sequence' ORDER BY rowid")]
    expect(tables == expected_tables, "tables created without seed rows: %r" % tables)
    total = sum(db.execute("SELECT COUNT(*) FROM %s" % t).fetchone()[0] for t in expected_tables)
    expect(total == 0, "rows present although INSERT statements were left out")
    db.close()


def check_mssql_shape(statements):
    for statement in statements:
        depth = 0
        for ch in statement:
            depth += {"(": 1, ")": -1}.get(ch, 0)
            expect(depth >= 0, "unbalanced parentheses: %r" % statement[:80])
        expect(depth == 0, "unbalanced parentheses: %r" % statement[:80])
        expect(statement.count("'") % 2 == 0, "unbalanced quotes: %r" % statement[:80])
        for word in ("AUTOINCREMENT", " DATE NULL", "TEXT UNIQUE"):
            expect(word not in statement, "SQLite-only type %r in %r" % (word, statement[:80]))


def check(paths):
    expected_count = len(TABLES) + len(SEED_ROWS)
    per_file = {}
    for dialect, path in paths:
        with open(path, "rb") as f:
            data = f.read()
        expect(data == encode_script(script_lines(dialect)),
               "%s is out of date; run %s" % (path, os.path.basename(__file__)))
        lines = decode_script(data, path)
        check_line_rules(lines, path)
        with_data = read_statements(lines, skip_inserts=False)
        without_data = read_statements(lines, skip_inserts=True)
        expect(len(with_data) == expected_count, "%s: %d statements" % (path, len(with_data)))
        expect(len(without_data) == len(TABLES), "%s: %d statements without INSERT" % (path, len(without_data)))
        if dialect == SQLITE:
            check_sqlite_build(with_data, without_data)
        else:
            check_mssql_shape(with_data)
        per_file[path] = (len(with_data), len(without_data))
    for path, (full, bare) in per_file.items():
        print("%s: OK, %d statements (%d without INSERT)" % (os.path.relpath(path, ROOT), full, bare))


def main():
    parser = argparse.ArgumentParser(description="Write or verify the embedded database schema scripts.")
    parser.add_argument("--check", action="store_true", help="verify the scripts instead of writing them")
    args = parser.parse_args()
    paths = [(SQLITE, SQLITE_FILE), (MSSQL, MSSQL_FILE)]
    if not args.check:
        for dialect, path in paths:
            with open(path, "wb") as f:
                f.write(encode_script(script_lines(dialect)))
            print("wrote", os.path.relpath(path, ROOT))
    try:
        check(paths)
    except CheckFailed as failure:
        print("schema script check failed:", failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
