#!/usr/bin/python3
# A stand-in SQL Server for the tests. It speaks enough TDS 7.4 for the FreeTDS ODBC driver to log in, run batches
# and parameterised RPC calls, and keeps the data in SQLite files behind it, one file a database, so that several
# connections (and several instances of the program) share it. It reads the T-SQL this program sends and turns it
# into SQLite: bracketed names, N'' literals, TOP n, IDENTITY columns with SET IDENTITY_INSERT and @@IDENTITY /
# SCOPE_IDENTITY(), the column types. A statement it cannot read as T-SQL is refused as a server refuses bad syntax,
# and logged as "unreadable"; so are SQLite forms a server refuses (LIMIT, AUTOINCREMENT, INSERT OR REPLACE, a "?"
# or ":name" placeholder, IFNULL, ||), and an ntext column compared or sorted. Result sets go back with the types a
# server sends for the declared column types; text compares as under the server's default collation (Latin1_General,
# case-insensitive), and a bound text travels in its code page, as the driver sends it to such a server. CAST and
# CONVERT to nvarchar read binary values as UTF-16LE, and lengths count against nvarchar(n) in UTF-16 units (an emoji
# two), as a server reads and counts them. A text compared with a datetime column (bound, or a literal) is taken for
# the moment it names, as the server converts it, so that datetimes compare and sort by value whatever form the text
# has.
#
# Locks as under the server's default READ COMMITTED without row versioning, but by the table: a read of a table that
# another connection's open transaction has written waits for that transaction's end, up to the reader's SET
# LOCK_TIMEOUT, and then fails with error 1222 (a reader that would wait for ever is let go after 30 s, so that no
# test hangs). A read therefore also waits where a server's row locks would have let it pass by other rows; a
# connection's own transaction never holds up its own reads. A transaction takes the whole database's write lock at
# its beginning, so a second writer waits at its BEGIN (or at its statement outside a transaction) in the same way.
#
# It is a stand-in, not a server: no optimizer, no row or page locks, no security (any login and password is taken),
# no conversion errors on write (SQLite stores what it gets), no server cursors, one active result set a connection,
# and only the statement forms this program uses. Where it has to guess what a server does, a comment says so.
#
#   faketds.py LOGFILE [MODE...]       listens on a free port of 127.0.0.1 and prints "LISTEN <port>"
#     data:DIR         keep the databases in DIR (default: a fresh temporary folder, removed at the end)
#     database:NAME    a database NAME exists from the start (a login naming an unknown database is refused)
#     failon:TEXT      a statement that contains TEXT is refused with an error
#     refuse:NUMBER:TEXT  a statement whose text or one of whose bound values contains TEXT is refused with the
#                      server's error NUMBER, as a server refuses a value (8152: text too long, 242: date out of range)
#     dropon:TEXT      the connection is dropped at a statement that contains TEXT
#     reseton:TEXT     as dropon, but the connection is reset rather than closed
#     gone-after-drop  after such a drop the server stops listening, so that no new connection gets through
#     row:TEXT=V,...   a statement that contains TEXT is answered with one row of these values (integers, else
#                      texts), and not run
#     norow:TEXT       a statement that contains TEXT is answered with no row, and not run
#     lockon:TEXT:SECONDS  a statement that contains TEXT meets another user's lock held for SECONDS: it waits that
#                      long and then runs, unless the connection's SET LOCK_TIMEOUT (milliseconds; -1, the default,
#                      waits for ever; 0 does not wait) is shorter: then it fails after that time with error 1222
# A transaction request counts as the statement TM_BEGIN, TM_COMMIT or TM_ROLLBACK (failon:TM_COMMIT refuses a
# commit, dropon:TM_COMMIT drops the connection at it).
# Log lines, one JSON object each: {"event": "login", "user", "password", "database"}, {"event": "statement", "text",
# "params"}, {"event": "transaction", "text"}, {"event": "dropped", "text"}, {"event": "refused", "text"},
# {"event": "unreadable", "text", "number", "error"}, {"event": "error", "text", "number", "error"},
# {"event": "lockwait", "text"} (a lock waited out), {"event": "locktimeout", "text", "milliseconds"} (error 1222),
# both with "tables" when another connection's transaction held them, {"event": "unsupported", "text"} (a server
# cursor), {"event": "close"}.
import atexit, datetime, decimal, json, os, re, shutil, signal, socket, sqlite3, struct, sys, tempfile, threading, time
from urllib.parse import quote, unquote

logfile = open(sys.argv[1], 'a', buffering=1)
modes = sys.argv[2:]
log_lock = threading.Lock()


def log(event, **values):
    with log_lock:
        logfile.write(json.dumps(dict(event=event, **values)) + '\n')


def matching(kind, text):
    return any(m.startswith(kind + ':') and m[len(kind) + 1:] in text for m in modes)


# ---- TDS tokens ----------------------------------------------------------------------------------------------------

# Latin1_General_CI_AS, the default collation of an English-language installation.
COLLATION = bytes([0x09, 0x04, 0xD0, 0x00, 0x34])
DONE_MORE, DONE_ERROR, DONE_COUNT, DONE_ATTN = 0x01, 0x02, 0x10, 0x20


def b_varchar(s):
    return bytes([len(s)]) + s.encode('utf-16-le')


def us_varchar(s):
    return struct.pack('<H', len(s)) + s.encode('utf-16-le')


def done(status=0, count=0, token=0xFD):
    return bytes([token]) + struct.pack('<HHQ', status, 0xC1 if status & DONE_COUNT else 0, count)


def token(kind, body):
    return bytes([kind]) + struct.pack('<H', len(body)) + body


def message(number, text, severity=16, kind=0xAA):
    return token(kind, struct.pack('<iBB', number, 1, severity) + us_varchar(text) + b_varchar('STANDIN') +
                 b_varchar('') + struct.pack('<i', 1))


def env_change(kind, new, old):
    return token(0xE3, bytes([kind]) + new + old)


def packets(payload, size=4096):
    chunks = [payload[i:i + size - 8] for i in range(0, len(payload), size - 8)] or [b'']
    return b''.join(struct.pack('>BBHHBB', 4, 1 if i == len(chunks) - 1 else 0, len(c) + 8, 0, i + 1, 0) + c
                    for i, c in enumerate(chunks))


def receive(connection):
    data = b''
    while True:
        header = connection.recv(8, socket.MSG_WAITALL)
        if len(header) < 8:
            return None, None
        kind, status, length = struct.unpack('>BBH', header[:4])
        body = connection.recv(length - 8, socket.MSG_WAITALL) if length > 8 else b''
        if len(body) < length - 8:
            return None, None
        data += body
        if status & 1:
            return kind, data


class ServerError(Exception):
    """A statement the server refuses: its error number and text. An unreadable one is logged as such."""

    def __init__(self, number, text, unreadable=False):
        super().__init__(text)
        self.number, self.text, self.unreadable = number, text, unreadable


def syntax(near):
    return ServerError(102, "Incorrect syntax near '%s'." % near, True)


# ---- Column types --------------------------------------------------------------------------------------------------

DATETIME_BASE = datetime.datetime(1900, 1, 1)
TYPE = re.compile(r'^\s*(\w+)\s*(?:\(\s*(\w+)\s*(?:,\s*(\d+)\s*)?\))?', re.I)
KNOWN_TYPES = {'int', 'integer', 'bigint', 'smallint', 'tinyint', 'bit', 'float', 'real', 'datetime', 'decimal',
               'numeric', 'nvarchar', 'varchar', 'nchar', 'char', 'ntext', 'text', 'uniqueidentifier'}


def type_of(declared):
    """A declared column type as (name, size, scale); size None for max or none given."""
    m = TYPE.match(declared or '')
    if not m:
        return None
    name, size, scale = m.group(1).lower(), m.group(2), m.group(3)
    if name == 'integer':
        name = 'int'
    if name in ('decimal', 'numeric'):
        return name, int(size or 18), int(scale or 0)
    return name, None if size is None or size.lower() == 'max' else int(size), None


def guessed_type(values):
    # An expression without a declared type (COUNT(*), a literal, a sub-select): a server types it by its
    # operands; the stand-in takes the type of its first value, which gives int for counts and literals.
    value = next((v for v in values if v is not None), None)
    if isinstance(value, int):
        return ('int', None, None) if -2 ** 31 <= value < 2 ** 31 else ('bigint', None, None)
    if isinstance(value, float):
        return 'float', None, None
    if isinstance(value, str):
        return 'nvarchar', 4000 if len(value) <= 4000 else None, None
    return 'int', None, None


INT_SIZES = {'tinyint': 1, 'smallint': 2, 'int': 4, 'bigint': 8}


def decimal_size(precision):
    return 5 if precision <= 9 else 9 if precision <= 19 else 13 if precision <= 28 else 17


def type_info(column_type, table):
    name, size, scale = column_type
    if name in INT_SIZES:
        return bytes([0x26, INT_SIZES[name]])
    if name == 'bit':
        return b'\x68\x01'
    if name in ('float', 'real'):
        return bytes([0x6D, 8 if name == 'float' else 4])
    if name == 'datetime':
        return b'\x6F\x08'
    if name in ('decimal', 'numeric'):
        return bytes([0x6A, decimal_size(size), size, scale])
    if name in ('nvarchar', 'nchar', 'uniqueidentifier'):
        kind = 0xEF if name == 'nchar' else 0xE7
        return bytes([kind]) + struct.pack('<H', 0xFFFF if size is None else 2 * size) + COLLATION
    if name in ('varchar', 'char'):
        return bytes([0xAF if name == 'char' else 0xA7]) + struct.pack('<H', 0xFFFF if size is None else size) + \
            COLLATION
    # ntext and text: the table name follows the type, as the server sends it.
    return bytes([0x63 if name == 'ntext' else 0x23]) + struct.pack('<i', 0x7FFFFFFF) + COLLATION + b'\x01' + \
        us_varchar(table or 'dbo')


def as_datetime(value):
    if isinstance(value, (int, float)):
        raise ServerError(241, 'Conversion failed when converting date and/or time from character string.')
    for form in ('%Y-%m-%d %H:%M:%S.%f', '%Y-%m-%d %H:%M:%S', '%Y-%m-%dT%H:%M:%S.%f', '%Y-%m-%dT%H:%M:%S',
                 '%Y-%m-%d %H:%M', '%Y-%m-%d'):
        try:
            return datetime.datetime.strptime(value, form)
        except ValueError:
            pass
    raise ServerError(241, 'Conversion failed when converting date and/or time from character string.')


def datetime_text(moment):
    # A datetime holds 1/300 s: a time with finer fractions is rounded to the nearest tick, as the server does.
    ticks = round((moment - moment.replace(hour=0, minute=0, second=0, microsecond=0)).total_seconds() * 300)
    day = moment.replace(hour=0, minute=0, second=0, microsecond=0) + datetime.timedelta(seconds=ticks // 300)
    return day.strftime('%Y-%m-%d %H:%M:%S') + '.%03d' % round((ticks % 300) * 10 / 3)


def plp(data):
    return struct.pack('<Q', len(data)) + (struct.pack('<I', len(data)) + data if data else b'') + b'\x00' * 4


def value_bytes(column_type, value):
    name, size, scale = column_type
    if name in INT_SIZES:
        n = INT_SIZES[name]
        return b'\x00' if value is None else bytes([n]) + int(value).to_bytes(n, 'little', signed=name != 'tinyint')
    if name == 'bit':
        return b'\x00' if value is None else bytes([1, 1 if value else 0])
    if name in ('float', 'real'):
        return b'\x00' if value is None else (b'\x08' + struct.pack('<d', float(value)) if name == 'float' else
                                              b'\x04' + struct.pack('<f', float(value)))
    if name == 'datetime':
        if value is None:
            return b'\x00'
        moment = as_datetime(value)
        midnight = moment.replace(hour=0, minute=0, second=0, microsecond=0)
        ticks = round((moment - midnight).total_seconds() * 300)
        return b'\x08' + struct.pack('<iI', (midnight - DATETIME_BASE).days, ticks)
    if name in ('decimal', 'numeric'):
        if value is None:
            return b'\x00'
        exact = decimal.Decimal(repr(value) if isinstance(value, float) else str(value))
        unscaled = int(exact.scaleb(scale).quantize(decimal.Decimal(1), decimal.ROUND_HALF_UP))
        n = decimal_size(size)
        return bytes([n, 1 if unscaled >= 0 else 0]) + abs(unscaled).to_bytes(n - 1, 'little')
    if name in ('nvarchar', 'nchar', 'uniqueidentifier', 'varchar', 'char'):
        # Characters outside the code page of a varchar column become "?", as the server stores them.
        data = None if value is None else str(value).encode(
            'utf-16-le' if name[0] in 'nu' else 'cp1252', 'replace')
        if size is None:
            return b'\xFF' * 8 if data is None else plp(data)
        return b'\xFF\xFF' if data is None else struct.pack('<H', len(data)) + data
    if value is None:
        return b'\x00'
    data = str(value).encode('utf-16-le' if name == 'ntext' else 'cp1252', 'replace')
    return b'\x10' + b'\x00' * 16 + b'\x00' * 8 + struct.pack('<i', len(data)) + data


def result_set(columns, rows):
    """COLMETADATA and ROW tokens. columns: (name, type, table) each."""
    meta = b''.join(struct.pack('<IH', 0, 0x0009) + type_info(t, table) + b_varchar(name)
                    for name, t, table in columns)
    body = bytes([0x81]) + struct.pack('<H', len(columns)) + meta
    for row in rows:
        body += b'\xD1' + b''.join(value_bytes(t, v) for (_, t, _), v in zip(columns, row))
    return body


# ---- RPC parameters ------------------------------------------------------------------------------------------------

FIXED = {0x30: 1, 0x34: 2, 0x38: 4, 0x7F: 8, 0x32: 1, 0x3B: 4, 0x3E: 8, 0x3D: 8, 0x1F: 0}
PROCEDURES = {2: 'sp_cursoropen', 7: 'sp_cursorfetch', 9: 'sp_cursorclose', 10: 'sp_executesql', 11: 'sp_prepare',
              12: 'sp_execute', 13: 'sp_prepexec', 15: 'sp_unprepare'}


class Reader:
    def __init__(self, data, pos=0):
        self.data, self.pos = data, pos

    def take(self, n):
        part = self.data[self.pos:self.pos + n]
        self.pos += n
        return part

    def number(self, form):
        return struct.unpack('<' + form, self.take(struct.calcsize(form)))[0]

    def more(self):
        return self.pos < len(self.data)


def date_value(days_since_year_one, seconds=0.0):
    return datetime.datetime(1, 1, 1) + datetime.timedelta(days=days_since_year_one, seconds=seconds)


def parameter(reader):
    """One RPC parameter: (name, output, value). Values come as Python values SQLite binds as they are."""
    name = reader.take(2 * reader.number('B')).decode('utf-16-le')
    output = bool(reader.number('B') & 1)
    kind = reader.number('B')
    if kind in FIXED:
        raw, kind, info = reader.take(FIXED[kind]), {0x30: 0x26, 0x34: 0x26, 0x38: 0x26, 0x7F: 0x26, 0x32: 0x68,
                                                     0x3B: 0x6D, 0x3E: 0x6D, 0x3D: 0x6F, 0x1F: 0x1F}[kind], None
    elif kind in (0x26, 0x68, 0x6D, 0x6F, 0x24):
        reader.take(1)
        raw = reader.take(reader.number('B'))
    elif kind in (0x6A, 0x6C):
        info = reader.take(3)
        raw = reader.take(reader.number('B'))
    elif kind == 0x28:
        raw = reader.take(reader.number('B'))
    elif kind in (0x29, 0x2A, 0x2B):
        info = reader.number('B')
        raw = reader.take(reader.number('B'))
    elif kind in (0xE7, 0xEF, 0xA7, 0xAF, 0xA5, 0xAD):
        size = reader.number('H')
        if kind not in (0xA5, 0xAD):
            reader.take(5)
        if size == 0xFFFF:
            total = reader.number('Q')
            raw = None if total == 0xFFFFFFFFFFFFFFFF else b''
            while raw is not None:
                chunk = reader.number('I')
                if not chunk:
                    break
                raw += reader.take(chunk)
        else:
            length = reader.number('H')
            raw = None if length == 0xFFFF else reader.take(length)
    elif kind in (0x63, 0x23, 0x22):
        reader.take(4)
        if kind != 0x22:
            reader.take(5)
        length = reader.number('i')
        raw = None if length < 0 else reader.take(length)
    else:
        raise ServerError(8016, 'The incoming tabular data stream (TDS) remote procedure call (RPC) protocol stream '
                          'is incorrect. Parameter %s: data type 0x%02X is unknown.' % (name, kind), True)
    if raw is None or (not raw and kind not in (0xE7, 0xEF, 0xA7, 0xAF, 0xA5, 0xAD, 0x63, 0x23, 0x22)):
        return name, output, None
    if kind == 0x26:
        return name, output, int.from_bytes(raw, 'little', signed=True)
    if kind == 0x68:
        return name, output, raw[0] and 1
    if kind == 0x6D:
        return name, output, struct.unpack('<d' if len(raw) == 8 else '<f', raw)[0]
    if kind == 0x6F:
        days, ticks = struct.unpack('<iI', raw) if len(raw) == 8 else struct.unpack('<HH', raw)
        moment = DATETIME_BASE + datetime.timedelta(days=days, seconds=ticks / 300 if len(raw) == 8 else ticks * 60)
        return name, output, datetime_text(moment)
    if kind in (0x6A, 0x6C):
        magnitude = decimal.Decimal(int.from_bytes(raw[1:], 'little')).scaleb(-info[2])
        return name, output, float(magnitude if raw[0] else -magnitude)
    if kind in (0x28, 0x2A, 0x2B):
        # date, datetime2, datetimeoffset: the time in 10^-scale seconds, then the days since 0001-01-01. Stored as
        # the datetime columns store it.
        if kind == 0x28:
            return name, output, date_value(int.from_bytes(raw, 'little')).strftime('%Y-%m-%d')
        time_size = {0: 3, 1: 3, 2: 3, 3: 4, 4: 4, 5: 5, 6: 5, 7: 5}[info]
        seconds = int.from_bytes(raw[:time_size], 'little') / 10 ** info
        return name, output, datetime_text(date_value(int.from_bytes(raw[time_size:time_size + 3], 'little'),
                                                      seconds))
    if kind == 0x29:
        seconds = int.from_bytes(raw, 'little') / 10 ** info
        return name, output, str(datetime.timedelta(seconds=seconds))
    if kind in (0xE7, 0xEF, 0x63):
        return name, output, raw.decode('utf-16-le')
    if kind in (0xA7, 0xAF, 0x23):
        return name, output, raw.decode('cp1252', 'replace')
    return name, output, bytes(raw)


def rpc_calls(data):
    """The calls of an RPC request: (procedure, [(name, output, value)])."""
    reader = Reader(data, struct.unpack('<I', data[:4])[0])
    calls = []
    while reader.more():
        length = reader.number('H')
        procedure = PROCEDURES.get(reader.number('H'), 'sp_%d' % reader.data[reader.pos - 2]) \
            if length == 0xFFFF else \
            reader.take(2 * length).decode('utf-16-le')
        reader.take(2)
        parameters = []
        while reader.more() and reader.data[reader.pos] not in (0x80, 0xFF):
            parameters.append(parameter(reader))
        calls.append((procedure, parameters))
        if reader.more():
            reader.take(1)
    return calls


def return_value(ordinal, name, value):
    return b'\xAC' + struct.pack('<H', ordinal) + b_varchar(name) + b'\x01' + struct.pack('<IH', 0, 0x0009) + \
        b'\x26\x04' + value_bytes(('int', None, None), value)


# ---- Reading T-SQL -------------------------------------------------------------------------------------------------

TOKEN = re.compile(r"""(?P<space>\s+|--[^\n]*|/\*.*?\*/)
    |(?P<string>[Nn]?'(?:[^']|'')*')
    |(?P<bracket>\[(?:[^\]]|\]\])*\])
    |(?P<quoted>"(?:[^"]|"")*")
    |(?P<number>(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)
    |(?P<variable>@@?\w+)
    |(?P<word>[A-Za-z_#][\w#$]*)
    |(?P<op><>|!=|<=|>=|!<|!>|\|\||==|[-+*/%=<>(),.;~&|^?:$!{}])""", re.X | re.S)

# Functions of SQLite that T-SQL does not know by that name.
SQLITE_FUNCTIONS = {'ifnull', 'substr', 'length', 'group_concat', 'strftime', 'datetime', 'julianday', 'instr',
                    'printf', 'typeof', 'last_insert_rowid', 'changes', 'total_changes', 'random', 'zeroblob',
                    'glob', 'likely', 'unlikely', 'date', 'time', 'total', 'iif_null', 'sqlite_version'}
# Words of SQLite that are no part of T-SQL, and the keywords T-SQL reserves, which a server names as keywords.
SQLITE_WORDS = {'limit', 'autoincrement', 'pragma', 'glob', 'returning', 'offset', 'vacuum', 'attach', 'detach',
                'reindex', 'without', 'rowid', 'immediate', 'exclusive', 'deferred', 'true', 'false'}
KEYWORDS = {'select', 'from', 'where', 'insert', 'into', 'values', 'update', 'set', 'delete', 'create', 'table',
            'drop', 'alter', 'or', 'and', 'not', 'null', 'is', 'in', 'on', 'join', 'order', 'by', 'group', 'having',
            'as', 'if', 'exists', 'begin', 'end', 'use', 'database', 'top', 'distinct', 'index', 'unique',
            'primary', 'key', 'foreign', 'references', 'identity', 'default', 'check', 'constraint', 'replace'}


class Token:
    def __init__(self, kind, text, start=0, end=0):
        self.kind, self.text, self.start, self.end = kind, text, start, end
        self.low = text.lower()

    def __repr__(self):
        return self.text


def tokens(text):
    result, pos = [], 0
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m:
            if text[pos] == "'":
                raise ServerError(105, "Unclosed quotation mark after the character string '%s'." % text[pos + 1:],
                                  True)
            raise syntax(text[pos])
        if m.lastgroup != 'space':
            result.append(Token(m.lastgroup, m.group(), m.start(), m.end()))
        pos = m.end()
    return result


def refuse_sqlite_forms(toks):
    for i, t in enumerate(toks):
        after = toks[i + 1] if i + 1 < len(toks) else None
        if t.kind == 'op' and t.text in ('?', ':', '||', '==', '$', '{', '}'):
            raise syntax(t.text[0])
        if t.kind == 'word' and t.low.startswith('sqlite_'):
            raise ServerError(208, "Invalid object name '%s'." % t.text, True)
        if t.kind == 'word' and t.low in ('true', 'false') and not (after and after.text == '('):
            raise ServerError(207, "Invalid column name '%s'." % t.text, True)
        if t.kind == 'word' and t.low in SQLITE_WORDS:
            raise ServerError(156 if t.low in KEYWORDS else 102, "Incorrect syntax near '%s'." % t.text, True)
        if t.kind == 'word' and after and after.text == '(' and t.low in SQLITE_FUNCTIONS and \
                not (i and toks[i - 1].text == '.'):
            raise ServerError(195, "'%s' is not a recognized built-in function name." % t.text, True)
        if t.kind == 'word' and t.low == 'or' and i and toks[i - 1].low == 'insert':
            raise ServerError(156, "Incorrect syntax near the keyword 'OR'.", True)
        if t.kind == 'word' and t.low == 'if' and i and toks[i - 1].low in ('table', 'index'):
            raise ServerError(156, "Incorrect syntax near the keyword 'IF'.", True)


def identifier(t):
    if t.kind == 'bracket':
        return t.text[1:-1].replace(']]', ']')
    if t.kind == 'quoted':
        return t.text[1:-1].replace('""', '"')
    return t.text


def closing(toks, opening):
    """The index of the parenthesis that closes the one at opening."""
    depth = 0
    for i in range(opening, len(toks)):
        depth += (toks[i].text == '(') - (toks[i].text == ')')
        if depth == 0:
            return i
    raise syntax(toks[-1].text)


def top_level(toks, word):
    """The index of the first token `word` outside parentheses, or None."""
    depth = 0
    for i, t in enumerate(toks):
        depth += (t.text == '(') - (t.text == ')')
        if depth == 0 and t.low == word:
            return i
    return None


def fold_casts(toks):
    """CAST(x AS nvarchar(n|max)) and CONVERT(nvarchar(n|max), x) as the stand-in's function nvarchar_value."""
    out, i = [], 0
    while i < len(toks):
        t = toks[i]
        if t.low in ('cast', 'convert') and i + 1 < len(toks) and toks[i + 1].text == '(':
            end = closing(toks, i + 1)
            inner = toks[i + 2:end]
            split = top_level(inner, 'as' if t.low == 'cast' else ',')
            if split is not None:
                value, target = (inner[:split], inner[split + 1:]) if t.low == 'cast' else \
                    (inner[split + 1:], inner[:split])
                kind = type_of(''.join(x.text for x in target))
                if kind and kind[0] in ('nvarchar', 'nchar') and value:
                    out += [Token('word', 'nvarchar_value'), Token('op', '(')] + fold_casts(value) + \
                        [Token('op', ','), Token('number', str(-1 if kind[1] is None else kind[1])), Token('op', ')')]
                    i = end + 1
                    continue
        out.append(t)
        i += 1
    return out


def nvarchar_value(value, size):
    """A value converted to nvarchar(size) (size -1: max) as the server converts it: binary as UTF-16LE, and cut to
    size UTF-16 units."""
    if value is None:
        return None
    if isinstance(value, bytes):
        text = value[:len(value) - len(value) % 2].decode('utf-16-le', 'replace')
    else:
        text = str(value)
    if size < 0:
        return text
    return text.encode('utf-16-le', 'surrogatepass')[:2 * size].decode('utf-16-le', 'ignore')


def utf16_units(value):
    """The length of a text as the server counts it against nvarchar(n): in UTF-16 units, an emoji two."""
    if value is None:
        return None
    if isinstance(value, bytes):
        return len(value)
    return len(str(value).encode('utf-16-le', 'surrogatepass')) // 2


def sqlite_text(toks, substitute=None):
    """The tokens as SQLite reads them; TOP n becomes LIMIT n at the end of its SELECT."""
    toks = fold_casts(toks)
    out, limits, depth = [], {}, 0
    i = 0
    while i < len(toks):
        t = toks[i]
        if t.text == '(':
            depth += 1
        elif t.text == ')':
            if depth in limits:
                out.append('LIMIT %s' % limits.pop(depth))
            depth -= 1
        if t.low == 'top' and i and (toks[i - 1].low == 'select' or toks[i - 1].low == 'distinct'):
            if i + 1 < len(toks) and toks[i + 1].kind == 'number':
                limits[depth], i = toks[i + 1].text, i + 2
                continue
            if i + 3 < len(toks) and toks[i + 1].text == '(' and toks[i + 3].text == ')':
                limits[depth], i = toks[i + 2].text, i + 4
                continue
            raise syntax('TOP')
        if t.kind == 'string':
            out.append(t.text[1:] if t.text[0] in 'Nn' else t.text)
        elif t.kind in ('bracket', 'quoted'):
            out.append('"%s"' % identifier(t).replace('"', '""'))
        elif t.kind == 'variable' and substitute:
            out.append(substitute(t))
        elif t.kind == 'word' and t.low == 'sys' and i + 2 < len(toks) and toks[i + 1].text == '.':
            out.append('temp.sys_' + toks[i + 2].low)
            i += 3
            continue
        else:
            out.append(t.text)
        i += 1
    if 0 in limits:
        out.append('LIMIT %s' % limits[0])
    return ' '.join(out)


def set_length(toks):
    """How many tokens a SET statement takes: T-SQL needs no semicolon before the next statement."""
    words = [t.low for t in toks]
    if len(words) > 4 and words[1] == 'transaction':
        return min(len(words), 6 if words[4] in ('read', 'repeatable') else 5)
    if 'on' in words or 'off' in words:
        return min(i for i, w in enumerate(words) if w in ('on', 'off')) + 1
    return min(len(words), 4 if len(words) > 2 and words[2] == '-' else 3)


def statements(toks):
    """A batch split at its semicolons, and after a SET statement."""
    parts, current = [], []
    for t in toks + [Token('op', ';')]:
        if t.text == ';':
            while current and current[0].low == 'set' and set_length(current) < len(current):
                parts.append(current[:set_length(current)])
                current = current[set_length(current):]
            if current:
                parts.append(current)
            current = []
        else:
            current.append(t)
    return parts


def source_text(toks, text):
    return text[toks[0].start:toks[-1].end]


# ---- Storage -------------------------------------------------------------------------------------------------------

class Store:
    """The databases (one SQLite file each in a folder) and the logins, shared by all connections."""

    def __init__(self, folder):
        self.folder = folder
        self.lock = threading.Lock()
        self.sessions = set()
        # (database, table) -> the session whose open transaction wrote rows of it; told when such a one ends.
        self.written, self.released = {}, threading.Condition(self.lock)
        os.makedirs(folder, exist_ok=True)
        self.logins_file = os.path.join(folder, 'logins.json')
        self.logins = json.load(open(self.logins_file)) if os.path.exists(self.logins_file) else {'sa': 'master'}
        self.create('master', exist_ok=True)

    def path(self, name):
        return os.path.join(self.folder, quote(name.lower(), safe='') + '.sqlite')

    def exists(self, name):
        return os.path.exists(self.path(name))

    def names(self):
        return [unquote(n[:-len('.sqlite')]) for n in os.listdir(self.folder) if n.endswith('.sqlite')]

    def create(self, name, exist_ok=False):
        if self.exists(name):
            if exist_ok:
                return
            raise ServerError(1801, "Database '%s' already exists. Choose a different database name." % name)
        connection = sqlite3.connect(self.path(name))
        connection.execute('PRAGMA journal_mode=WAL')
        connection.close()

    def drop(self, name):
        if not self.exists(name) or name.lower() == 'master':
            raise ServerError(3701, "Cannot drop the database '%s', because it does not exist or you do not have "
                              "permission." % name)
        if any(s.database.lower() == name.lower() for s in self.sessions):
            raise ServerError(3702, 'Cannot drop database "%s" because it is currently in use.' % name)
        for suffix in ('', '-wal', '-shm'):
            if os.path.exists(self.path(name) + suffix):
                os.remove(self.path(name) + suffix)

    def save_logins(self):
        with open(self.logins_file, 'w') as f:
            json.dump(self.logins, f)


def collate_nocase(a, b):
    # Text compares case-insensitively, as under the server's default collation (accents count), and trailing
    # blanks do not count, as the server pads the shorter text for a comparison.
    a, b = a.rstrip(' ').casefold(), b.rstrip(' ').casefold()
    return (a > b) - (a < b)


# A connection that waits for ever (LOCK_TIMEOUT -1, the default) for another's transaction is let go after this
# long with error 1222, so that no test hangs on a transaction left open.
ENDLESS_WAIT_MS = 30000


class Session:
    """One client connection: its database, its SQLite connection and its settings."""

    def __init__(self, store, database):
        self.store, self.database, self.sql = store, database, None
        self.lock_timeout, self.identity_insert, self.identity, self.scope_identity = -1, None, None, None
        self.prepared, self.next_handle, self.transaction, self.descriptor = {}, 1, False, 0
        self.types = {}
        self.open(database)
        with store.lock:
            store.sessions.add(self)

    def open(self, database):
        if self.sql:
            self.sql.close()
        self.sql = sqlite3.connect(self.store.path(database), isolation_level=None, check_same_thread=False)
        self.sql.create_collation('NOCASE_ALL', collate_nocase)
        self.sql.create_function('nvarchar_value', 2, nvarchar_value, deterministic=True)
        self.sql.create_function('utf16_units', 1, utf16_units, deterministic=True)
        self.sql.execute('PRAGMA foreign_keys=ON')
        self.set_lock_timeout(self.lock_timeout)
        self.database, self.types, self.identity_insert = database, {}, None
        self.sql.execute('CREATE TEMP TABLE sys_databases (name nvarchar(128) COLLATE NOCASE_ALL, database_id int)')
        self.sql.execute('CREATE TEMP TABLE sys_server_principals (name nvarchar(128) COLLATE NOCASE_ALL, '
                         'type char(1))')

    def close(self):
        with self.store.lock:
            self.store.sessions.discard(self)
        if self.sql:
            if self.transaction:
                self.sql.execute('ROLLBACK')
                self.release_tables()
            self.sql.close()
            self.sql = None

    def wrote(self, table):
        if self.transaction:
            with self.store.lock:
                self.store.written[(self.database.lower(), table.lower())] = self

    def release_tables(self):
        with self.store.lock:
            for key in [k for k, writer in self.store.written.items() if writer is self]:
                del self.store.written[key]
            self.store.released.notify_all()

    def wait_for_writers(self, toks):
        """A read waits while another connection's open transaction has written a table it names, as under READ
        COMMITTED with locks, up to the connection's lock timeout; then it fails with error 1222."""
        keys = {(self.database.lower(), t.lower()) for t in statement_tables(toks)}

        def blocking():
            return sorted(k[1] for k in keys if self.store.written.get(k, self) is not self)

        milliseconds = self.lock_timeout if self.lock_timeout >= 0 else ENDLESS_WAIT_MS
        began = time.monotonic()
        with self.store.lock:
            held_tables = blocking()
            while blocking():
                if not self.store.released.wait(max(0.0, began + milliseconds / 1000 - time.monotonic())) and \
                        blocking():
                    log('locktimeout', text=' '.join(t.text for t in toks), tables=held_tables,
                        milliseconds=self.lock_timeout)
                    raise ServerError(1222, 'Lock request time out period exceeded.')
        if held_tables:
            log('lockwait', text=' '.join(t.text for t in toks), tables=held_tables,
                seconds=round(time.monotonic() - began, 3))

    def set_lock_timeout(self, milliseconds):
        self.lock_timeout = milliseconds
        self.sql.execute('PRAGMA busy_timeout=%d' % (milliseconds if milliseconds >= 0 else 2 ** 31 - 1))

    def identity_column(self, table):
        """The table's identity column (its AUTOINCREMENT key), or None."""
        row = self.sql.execute("SELECT sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE",
                               (table,)).fetchone()
        if not row:
            raise ServerError(208, "Invalid object name '%s'." % table)
        if 'AUTOINCREMENT' not in row[0]:
            return None
        return next(c[1] for c in self.sql.execute('PRAGMA table_info("%s")' % table.replace('"', '')) if c[5])

    def refresh_catalog(self):
        with self.store.lock:
            names = self.store.names()
            logins = list(self.store.logins)
        self.sql.execute('DELETE FROM sys_databases')
        self.sql.executemany('INSERT INTO sys_databases VALUES (?, ?)', [(n, i + 1) for i, n in enumerate(names)])
        self.sql.execute('DELETE FROM sys_server_principals')
        self.sql.executemany("INSERT INTO sys_server_principals VALUES (?, 'S')", [(n,) for n in logins])

    def column_types(self, select_sql):
        """The declared types of a select's columns, read from a view over it: SQLite keeps a column's declared
        type through a view."""
        if select_sql in self.types:
            return self.types[select_sql]
        try:
            self.sql.execute('CREATE TEMP VIEW standin_types AS ' + select_sql)
            try:
                found = [row[2] for row in self.sql.execute('PRAGMA temp.table_info(standin_types)')]
            finally:
                self.sql.execute('DROP VIEW temp.standin_types')
        except sqlite3.Error:
            found = None
        self.types[select_sql] = found
        return found


# ---- Running statements --------------------------------------------------------------------------------------------

def sqlite_error(error, text):
    """The server's error for what SQLite refused."""
    words = str(error)
    m = re.match(r'(?:near "(.*)": )?syntax error', words)
    if m or 'incomplete input' in words:
        return syntax(m.group(1) if m and m.group(1) else text.split()[-1] if text.split() else '')
    if 'database is locked' in words or 'database table is locked' in words:
        return ServerError(1222, 'Lock request time out period exceeded.')
    m = re.match(r'UNIQUE constraint failed: (\w+)\.(\w+)', words)
    if m:
        return ServerError(2627, "Violation of UNIQUE KEY constraint 'UQ_%s_%s'. Cannot insert duplicate key in "
                           "object 'dbo.%s'." % (m.group(1), m.group(2), m.group(1)))
    m = re.match(r'NOT NULL constraint failed: (\w+)\.(\w+)', words)
    if m:
        verb = text.split()[0].upper()
        return ServerError(515, "Cannot insert the value NULL into column '%s', table 'dbo.%s'; column does not "
                           "allow nulls. %s fails." % (m.group(2), m.group(1), verb))
    if 'FOREIGN KEY constraint failed' in words:
        return ServerError(547, 'The %s statement conflicted with a FOREIGN KEY constraint.' % text.split()[0].upper())
    if 'CHECK constraint failed: length_' in words:
        # Newer versions answer 2628 with the column named; 8152 is the long-standing answer.
        return ServerError(8152, 'String or binary data would be truncated.')
    if 'CHECK constraint failed: date_' in words:
        return ServerError(241, 'Conversion failed when converting date and/or time from character string.')
    m = re.match(r'no such table: (?:temp\.)?(\S+)', words)
    if m:
        return ServerError(208, "Invalid object name '%s'." % m.group(1))
    m = re.match(r'(?:no such column|table \w+ has no column named): ?(\S+)', words)
    if m:
        return ServerError(207, "Invalid column name '%s'." % m.group(1).split('.')[-1])
    m = re.match(r'(?:table|index) "?(\w+)"? already exists', words)
    if m:
        return ServerError(2714, "There is already an object named '%s' in the database." % m.group(1))
    m = re.match(r'no such function: (\w+)', words)
    if m:
        return ServerError(195, "'%s' is not a recognized built-in function name." % m.group(1), True)
    m = re.match(r'ambiguous column name: (\S+)', words)
    if m:
        return ServerError(209, "Ambiguous column name '%s'." % m.group(1).split('.')[-1])
    # No server answer is known for it: the stand-in's own words.
    return ServerError(50000, 'The stand-in could not run this statement: %s' % words, True)


def create_table(session, toks):
    """CREATE TABLE with the declared types kept for the answers, IDENTITY as SQLite's AUTOINCREMENT, text compared
    without case, and the lengths of strings and the forms of dates checked as the server checks them on write."""
    open_at = next((i for i, t in enumerate(toks) if t.text == '('), None)
    if open_at is None or open_at != 3 or toks[-1].text != ')':
        raise syntax(toks[min(3, len(toks) - 1)].text)
    table = identifier(toks[2])
    parts, current, depth = [], [], 0
    for t in toks[open_at + 1:-1]:
        depth += (t.text == '(') - (t.text == ')')
        if t.text == ',' and depth == 0:
            parts.append(current)
            current = []
        else:
            current.append(t)
    parts.append(current)
    definitions, dates = [], []
    for n, part in enumerate(parts, 1):
        if not part:
            raise syntax(')')
        if part[0].low in ('foreign', 'primary', 'unique', 'constraint', 'check'):
            definitions.append(sqlite_text(part))
            continue
        column, declared = identifier(part[0]), part[1:]
        if not declared or declared[0].kind != 'word':
            raise syntax(part[0].text)
        kind = type_of(declared[0].text)
        if kind[0] not in KNOWN_TYPES:
            raise ServerError(2715, 'Column, parameter, or variable #%d: Cannot find data type %s.'
                              % (n, declared[0].text), True)
        words = [t.low for t in declared]
        if 'identity' in words:
            if 'primary' not in words or kind[0] not in INT_SIZES:
                raise ServerError(50000, 'The stand-in keeps an IDENTITY only on an integer primary key.', True)
            definitions.append('"%s" INTEGER PRIMARY KEY AUTOINCREMENT' % column)
            continue
        size_end = 4 if len(declared) > 3 and declared[1].text == '(' and declared[3].text == ')' else \
            6 if len(declared) > 5 and declared[1].text == '(' and declared[5].text == ')' else 1
        type_text = ''.join(t.text for t in declared[:size_end])
        kind = type_of(type_text)
        extra = ''
        if kind[0] in ('nvarchar', 'varchar', 'nchar', 'char', 'ntext', 'text'):
            extra = ' COLLATE NOCASE_ALL'
            if kind[1] is not None and kind[0] not in ('ntext', 'text'):
                extra += ' CONSTRAINT "length_%s" CHECK (utf16_units("%s") <= %d)' % (column, column, kind[1])
        if kind[0] == 'datetime':
            extra = ' CONSTRAINT "date_%s" CHECK ("%s" IS NULL OR datetime("%s") IS NOT NULL)' % (column, column,
                                                                                               column)
            dates.append(column)
        definitions.append('"%s" %s %s%s' % (column, type_text, sqlite_text(declared[size_end:]), extra))
    session.sql.execute('CREATE TABLE "%s" (%s)' % (table, ', '.join(definitions)))
    # A datetime given as text in another form ("2026-12-18T07:45:12") is kept in the one form the stand-in
    # compares and sorts, as the server keeps every datetime as a value.
    for column, event in ((c, e) for c in dates for e in ('INSERT', 'UPDATE OF "%s"' % c)):
        session.sql.execute(
            'CREATE TRIGGER "datetime_{t}_{c}_{n}" AFTER {e} ON "{t}" WHEN NEW."{c}" <> strftime({f}, NEW."{c}") '
            'BEGIN UPDATE "{t}" SET "{c}" = strftime({f}, NEW."{c}") WHERE rowid = NEW.rowid; END'
            .format(t=table, c=column, e=event, n=event.split()[0], f="'%Y-%m-%d %H:%M:%f'"))
    session.types = {}


def check_identity_insert(session, toks):
    """An explicit value for an identity column needs SET IDENTITY_INSERT ON for its table, and then it is due."""
    table = identifier(toks[2] if toks[1].low == 'into' else toks[1])
    start = 3 if toks[1].low == 'into' else 2
    columns = []
    if start < len(toks) and toks[start].text == '(':
        end = next(i for i in range(start, len(toks)) if toks[i].text == ')')
        columns = [identifier(t).lower() for t in toks[start + 1:end] if t.text != ',']
    identity = session.identity_column(table)
    if identity is None:
        return table, False
    if identity.lower() in columns and (session.identity_insert or '').lower() != table.lower():
        raise ServerError(544, "Cannot insert explicit value for identity column in table '%s' when "
                          "IDENTITY_INSERT is set to OFF." % table)
    if identity.lower() not in columns and (session.identity_insert or '').lower() == table.lower():
        raise ServerError(545, "Explicit value must be specified for identity column in table '%s' either when "
                          "IDENTITY_INSERT is set to ON or when a replication user is inserting into a NOT FOR "
                          "REPLICATION identity column." % table)
    return table, True


VERSION = 'Microsoft SQL Server 2019 (RTM) - 15.0.2000.5 (X64) (stand-in of the tests)'
SET_OPTIONS = {'ansi_nulls', 'ansi_warnings', 'ansi_padding', 'ansi_null_dflt_on', 'concat_null_yields_null',
               'quoted_identifier', 'arithabort', 'nocount', 'textsize', 'datefirst', 'dateformat', 'language',
               'transaction', 'implicit_transactions', 'xact_abort', 'deadlock_priority', 'cursor_close_on_commit',
               'numeric_roundabort', 'fmtonly', 'rowcount', 'lock_timeout', 'identity_insert', 'ansi_defaults'}


class Outcome:
    """What one statement answers: tokens before its DONE, the DONE's row count (or None), and an error."""

    def __init__(self, tokens=b'', count=None, error=None):
        self.tokens, self.count, self.error = tokens, count, error


def system_value(session, name):
    return {'@@identity': session.identity, 'scope_identity': session.scope_identity, '@@version': VERSION,
            '@@trancount': 1 if session.transaction else 0, '@@spid': 51 + id(session) % 1000,
            'db_name': session.database, '@@servername': 'STANDIN', '@@language': 'us_english'}.get(name)


def select(session, toks, params):
    # The identity functions answer numeric(38,0), as the server documents them.
    words = [t.low for t in toks]
    if words[1:] in (['@@identity'], ['scope_identity', '(', ')']) or \
            (len(words) == 4 and words[1] == '@@identity' and words[2] == 'as'):
        name = toks[3].text if len(words) == 4 else ''
        return Outcome(result_set([(name, ('numeric', 38, 0), None)],
                                  [[system_value(session, words[1])]]), 1)
    values = dict(params)

    def substitute(t):
        key = '_sys%d' % len(values)
        if t.low.startswith('@@'):
            if t.low not in ('@@identity', '@@version', '@@trancount', '@@spid', '@@servername', '@@language'):
                raise ServerError(137, 'Must declare the scalar variable "%s".' % t.text, True)
            values[key] = system_value(session, t.low)
            return '@' + key
        if t.text[1:] not in values:
            raise ServerError(137, 'Must declare the scalar variable "%s".' % t.text, True)
        return t.text
    text = sqlite_text(fold_functions(session, toks), substitute)
    session.wait_for_writers(toks)
    if 'temp.sys_' in text:
        session.refresh_catalog()
    cursor = session.sql.execute(text, values)
    rows = cursor.fetchall()
    declared = session.column_types(re.sub(r'@\w+', 'NULL', text))
    columns = []
    for i, d in enumerate(cursor.description):
        kind = type_of(declared[i]) if declared and i < len(declared) and declared[i] else None
        if kind is None or kind[0] not in KNOWN_TYPES:
            kind = guessed_type(row[i] for row in rows)
        # A column without a name of its own (an expression) comes without one, as from the server.
        name = d[0] if re.fullmatch(r'[A-Za-z_][\w$#]*', d[0]) else ''
        columns.append((name, kind, None))
    return Outcome(result_set(columns, rows), len(rows))


def fold_functions(session, toks):
    """Functions T-SQL spells otherwise: SCOPE_IDENTITY() and DB_NAME() as their values, ISNULL as IFNULL."""
    out, i = [], 0
    while i < len(toks):
        t = toks[i]
        if t.low in ('scope_identity', 'db_name') and i + 2 < len(toks) and toks[i + 1].text == '(' and \
                toks[i + 2].text == ')':
            value = system_value(session, t.low)
            out.append(Token('number' if isinstance(value, int) else 'string' if value is not None else 'word',
                             str(value) if isinstance(value, int) else "'%s'" % value.replace("'", "''")
                             if value is not None else 'NULL'))
            i += 3
            continue
        out.append(Token('word', 'IFNULL') if t.low == 'isnull' and i + 1 < len(toks) and toks[i + 1].text == '('
                   else t)
        i += 1
    return out


def modify(session, toks, params):
    """INSERT, UPDATE and DELETE; an INSERT into a table with an identity sets @@IDENTITY."""
    table, identity = check_identity_insert(session, toks) if toks[0].low == 'insert' else (None, False)
    for t in toks:
        if t.kind == 'variable' and (t.low.startswith('@@') or t.text[1:] not in params):
            raise ServerError(137, 'Must declare the scalar variable "%s".' % t.text, True)
    cursor = session.sql.execute(sqlite_text(fold_functions(session, toks)), params)
    if cursor.rowcount > 0:
        session.wrote(identifier(toks[2] if toks[1].low in ('into', 'from') else toks[1]))
    if toks[0].low == 'insert':
        # An insert into a table without an identity leaves @@IDENTITY NULL, as documented.
        session.identity = cursor.lastrowid if identity else None
        session.scope_identity = session.identity
    return Outcome(count=cursor.rowcount)


# What sp_datatype_info tells of datetime, the one type the driver asks about (for the fractions of seconds it
# sends): the row a server answers for it, as documented for the procedure's result set.
TYPE_INFO_COLUMNS = [('TYPE_NAME', ('nvarchar', 128, None)), ('DATA_TYPE', ('smallint', None, None)),
                     ('PRECISION', ('int', None, None)), ('LITERAL_PREFIX', ('varchar', 32, None)),
                     ('LITERAL_SUFFIX', ('varchar', 32, None)), ('CREATE_PARAMS', ('varchar', 32, None))] + \
    [(name, ('smallint', None, None)) for name in ('NULLABLE', 'CASE_SENSITIVE', 'SEARCHABLE', 'UNSIGNED_ATTRIBUTE',
                                                   'MONEY', 'AUTO_INCREMENT')] + \
    [('LOCAL_TYPE_NAME', ('nvarchar', 128, None))] + \
    [(name, ('smallint', None, None)) for name in ('MINIMUM_SCALE', 'MAXIMUM_SCALE', 'SQL_DATA_TYPE',
                                                   'SQL_DATETIME_SUB')] + \
    [('NUM_PREC_RADIX', ('int', None, None)), ('INTERVAL_PRECISION', ('smallint', None, None)),
     ('USERTYPE', ('smallint', None, None))]


def datatype_info(kind):
    rows = [['datetime', kind, 23, "'", "'", None, 1, 0, 3, None, 0, None, 'datetime', 3, 3, 9, 3, None, None, 12]] \
        if kind in (11, 93) else []
    return Outcome(result_set([(n, t, None) for n, t in TYPE_INFO_COLUMNS], rows), len(rows))


def procedure(session, toks):
    """The system procedures the set-up and the driver run, with their arguments as literals."""
    name = toks[1].low
    if name in ('sp_datatype_info_100', 'sp_datatype_info'):
        numbers = [int(t.text) for t in toks[2:] if t.kind == 'number']
        return datatype_info(numbers[0] if numbers else 0)
    arguments = [t.text[1:].strip("'").replace("''", "'") if t.text[0] in 'Nn' else t.text.strip("'").replace(
        "''", "'") for t in toks[2:] if t.kind == 'string']
    with session.store.lock:
        logins = session.store.logins
        if name == 'sp_addlogin':
            if arguments[0] in logins:
                raise ServerError(15025, "The server principal '%s' already exists." % arguments[0])
            logins[arguments[0]] = arguments[2] if len(arguments) > 2 else 'master'
            session.store.save_logins()
        elif name == 'sp_droplogin':
            if arguments[0] not in logins:
                raise ServerError(15151, "Cannot drop the login '%s', because it does not exist or you do not have "
                                  "permission." % arguments[0])
            del logins[arguments[0]]
            session.store.save_logins()
        elif name in ('sp_grantdbaccess', 'sp_adduser', 'sp_addrolemember', 'sp_droprolemember',
                      'sp_revokedbaccess', 'sp_dropuser'):
            user = arguments[-1] if name in ('sp_addrolemember', 'sp_droprolemember') else arguments[0]
            if user not in logins and user != 'dbo':
                raise ServerError(15007, "'%s' is not a valid login or you do not have permission." % user)
        else:
            raise ServerError(2812, "Could not find stored procedure '%s'." % toks[1].text, True)
    return Outcome()


def set_option(session, toks):
    option = toks[1].low if len(toks) > 1 else ''
    if option not in SET_OPTIONS:
        raise ServerError(195, "'%s' is not a recognized SET option." % (toks[1].text if len(toks) > 1 else ''),
                          True)
    if option == 'lock_timeout':
        value = ''.join(t.text for t in toks[2:])
        if not re.fullmatch(r'-?\d+', value):
            raise syntax(value)
        session.set_lock_timeout(int(value))
    elif option == 'identity_insert':
        if len(toks) != 4 or toks[3].low not in ('on', 'off'):
            raise syntax(toks[-1].text)
        table = identifier(toks[2])
        if session.identity_column(table) is None:
            raise ServerError(8106, "Table '%s' does not have the identity property. Cannot perform SET operation."
                              % table)
        session.identity_insert = table if toks[3].low == 'on' else None
    return Outcome()


def database_statement(session, toks):
    """CREATE DATABASE, DROP DATABASE and USE, on the store's files."""
    verb, name = toks[0].low, identifier(toks[-1])
    if verb == 'use':
        if len(toks) != 2:
            raise syntax(toks[-1].text)
        if not session.store.exists(name):
            raise ServerError(911, "Database '%s' does not exist. Make sure that the name is entered correctly."
                              % name)
        if session.transaction:
            raise ServerError(50000, 'The stand-in does not switch databases inside a transaction.', True)
        old = session.database
        session.open(name)
        return Outcome(env_change(1, b_varchar(name), b_varchar(old)) +
                       message(5701, "Changed database context to '%s'." % name, 0, 0xAB))
    if len(toks) != 3:
        raise syntax(toks[-1].text)
    if session.transaction:
        raise ServerError(226, '%s DATABASE statement not allowed within multi-statement transaction.'
                          % verb.upper())
    with session.store.lock:
        session.store.create(name) if verb == 'create' else session.store.drop(name)
    return Outcome()


def transaction_statement(session, kind):
    """BEGIN, COMMIT and ROLLBACK, whether as a request of their own or as text, with their ENVCHANGE."""
    if kind == 'begin':
        if session.transaction:
            # Nested transactions are not kept apart: a server counts them, the program never nests them.
            raise ServerError(50000, 'The stand-in does not nest transactions.', True)
        # The write lock is taken at once, so that a second writer waits here, up to its LOCK_TIMEOUT.
        session.sql.execute('BEGIN IMMEDIATE')
        session.transaction, session.descriptor = True, session.descriptor + 1
        return Outcome(env_change(8, b'\x08' + struct.pack('<Q', session.descriptor), b'\x00'))
    if not session.transaction:
        raise ServerError(3902 if kind == 'commit' else 3903, 'The %s TRANSACTION request has no corresponding '
                          'BEGIN TRANSACTION.' % kind.upper())
    session.sql.execute(kind.upper())
    session.transaction = False
    session.release_tables()
    return Outcome(env_change(9 if kind == 'commit' else 10, b'\x00',
                              b'\x08' + struct.pack('<Q', session.descriptor)))


def exists_then(session, toks, params):
    """IF EXISTS (SELECT ...) STATEMENT"""
    depth, end = 0, None
    for i, t in enumerate(toks[2:], 2):
        depth += (t.text == '(') - (t.text == ')')
        if depth == 0:
            end = i
            break
    if toks[1].low != 'exists' or toks[2].text != '(' or end is None or end + 1 >= len(toks):
        raise syntax(toks[1].text)
    found = select(session, toks[3:end], params)
    return run(session, toks[end + 1:], params) if found.count else Outcome()


COMPARISONS = {'=', '<>', '!=', '<', '>', '<=', '>=', '!<', '!>', 'in'}


def statement_tables(toks):
    """The tables a statement names, read or written."""
    return {identifier(toks[i + 1]) for i, t in enumerate(toks[:-1]) if t.low in ('from', 'join', 'update', 'into')
            or (t.text == ',' and i and toks[i - 1].kind in ('word', 'bracket') and
                any(x.low == 'from' for x in toks[:i]) and not any(x.low == 'where' for x in toks[:i]))}


def columns_of_types(session, toks, kinds):
    """The lower-case names of the columns of the statement's tables whose declared type is one of KINDS."""
    names = set()
    for table in statement_tables(toks):
        names |= {row[1].lower() for row in session.sql.execute('PRAGMA table_info("%s")' % table.replace('"', ''))
                  if (type_of(row[2]) or ('',))[0] in kinds}
    return names


def refuse_text_comparison(session, toks):
    """A text or ntext column of the statement's tables compared, sorted or grouped: the server refuses it."""
    texts = columns_of_types(session, toks, ('ntext', 'text'))
    sorting = assigning = False
    for i, t in enumerate(toks):
        if t.low == 'by' and i and toks[i - 1].low in ('order', 'group'):
            sorting = True
        elif t.low in ('where', 'having', 'from'):
            sorting = assigning = False
        elif t.text == ')':
            # The end of a sub-select's ORDER BY; a parenthesis inside SET (a CAST) still assigns.
            sorting = False
        elif t.low == 'set' and toks[0].low == 'update':
            assigning = True
        if t.kind not in ('word', 'bracket') or identifier(t).lower() not in texts or assigning:
            continue
        if sorting:
            raise ServerError(306, 'The text, ntext, and image data types cannot be compared or sorted, except when '
                              'using IS NULL or LIKE operator.', True)
        if (toks[i - 1].low if i else '') in COMPARISONS or (toks[i + 1].low if i + 1 < len(toks) else '') in \
                COMPARISONS:
            # The server names the other operand's type and the operator; the stand-in names the usual case.
            raise ServerError(402, 'The data types ntext and nvarchar are incompatible in the equal to operator.',
                              True)


def literal_text(t):
    return t.text[2 if t.text[0] in 'Nn' else 1:-1].replace("''", "'")


def datetimes_as_values(session, toks, params):
    """The statement with every text compared to a datetime column (a bound text, a literal) turned into the form
    the stand-in stores datetimes in, so that it compares and sorts by value: a server converts the text to the
    column's type for the comparison. A text that is no date-time fails as it fails on a server."""
    dates = columns_of_types(session, toks, ('datetime',))
    if not dates:
        return toks, params
    toks, params = list(toks), dict(params)

    def is_date_column(i):
        return 0 <= i < len(toks) and toks[i].kind in ('word', 'bracket') and identifier(toks[i]).lower() in dates

    def as_value(i):
        t = toks[i] if 0 <= i < len(toks) else None
        if t is not None and t.kind == 'variable' and not t.low.startswith('@@') and \
                isinstance(params.get(t.text[1:]), str):
            params[t.text[1:]] = datetime_text(as_datetime(params[t.text[1:]]))
        elif t is not None and t.kind == 'string':
            toks[i] = Token('string', "'%s'" % datetime_text(as_datetime(literal_text(t))), t.start, t.end)

    for i, t in enumerate(toks):
        if t.kind == 'op' and t.text in COMPARISONS:
            if is_date_column(i - 1):
                as_value(i + 1)
            if is_date_column(i + 1):
                as_value(i - 1)
        elif t.low == 'between' and is_date_column(i - 1):
            as_value(i + 1)
            as_value(i + 3)
    return toks, params


def run(session, toks, params):
    """One statement; raises ServerError for what the server refuses."""
    refuse_sqlite_forms(toks)
    if toks[0].low in ('select', 'update', 'delete'):
        refuse_text_comparison(session, toks)
    if toks[0].low in ('select', 'update', 'delete', 'if'):
        toks, params = datetimes_as_values(session, toks, params)
    first = toks[0].low
    second = toks[1].low if len(toks) > 1 else ''
    if first == 'select':
        return select(session, toks, params)
    if first in ('insert', 'update', 'delete'):
        return modify(session, toks, params)
    if first == 'create' and second == 'table':
        create_table(session, toks)
        return Outcome()
    if (first, second) in (('create', 'database'), ('drop', 'database')) or first == 'use':
        return database_statement(session, toks)
    if first == 'create' and (second == 'index' or toks[2].low == 'index'):
        session.sql.execute(sqlite_text([t for t in toks if t.low not in ('clustered', 'nonclustered')]))
        return Outcome()
    if first == 'drop' and second in ('table', 'index'):
        session.sql.execute(sqlite_text(toks))
        session.types = {}
        return Outcome()
    if first == 'alter' and second == 'table' and len(toks) > 4:
        if toks[3].low == 'alter' and toks[4].low == 'column':
            # SQLite keeps no column sizes apart; the declared type of the answers stays the created one.
            return Outcome()
        if toks[3].low == 'add' and toks[4].low != 'column':
            session.sql.execute(sqlite_text(toks[:4] + [Token('word', 'COLUMN')] + toks[4:]))
            session.types = {}
            return Outcome()
    if first in ('exec', 'execute') and len(toks) > 1:
        return procedure(session, toks)
    if first.startswith('sp_'):
        return procedure(session, [Token('word', 'EXEC')] + toks)
    if first == 'set':
        return set_option(session, toks)
    if first == 'if':
        return exists_then(session, toks, params)
    if first in ('begin', 'commit', 'rollback') and (len(toks) == 1 or second in ('tran', 'transaction', 'work')):
        return transaction_statement(session, first)
    if first == 'create' and second in ('login', 'user'):
        return Outcome()
    raise ServerError(156 if first in KEYWORDS else 102, "Incorrect syntax near %s'%s'."
                      % ('the keyword ' if first in KEYWORDS else '', toks[0].text), True)


def held(session, text):
    """Another user's lock on what TEXT names: None once it is waited out, or the lock timeout's error."""
    for m in modes:
        if m.startswith('lockon:'):
            held_text, _, seconds = m[7:].rpartition(':')
            if held_text and held_text in text:
                if 0 <= session.lock_timeout < float(seconds) * 1000:
                    time.sleep(session.lock_timeout / 1000)
                    log('locktimeout', text=text, milliseconds=session.lock_timeout)
                    return ServerError(1222, 'Lock request time out period exceeded.')
                log('lockwait', text=text, seconds=float(seconds))
                time.sleep(float(seconds))
    return None


VALUE_ERRORS = {8152: 'String or binary data would be truncated.',
                242: 'The conversion of a varchar data type to a datetime data type resulted in an out-of-range '
                     'value.'}


def refused_value(text, params):
    """The error for a value that a refuse: mode names, or None."""
    for m in modes:
        if m.startswith('refuse:'):
            number, _, value = m[7:].partition(':')
            if value in text or any(isinstance(v, str) and value in v for v in params.values()):
                return ServerError(int(number), VALUE_ERRORS.get(int(number), 'The value was refused.'))
    return None


def canned(text):
    for m in modes:
        if m.startswith('row:') and '=' in m and m[4:m.rindex('=')] in text:
            values = [int(v) if re.fullmatch(r'-?\d+', v) else v for v in m[m.rindex('=') + 1:].split(',')]
            columns = [('', ('int', None, None) if isinstance(v, int) else ('nvarchar', 4000, None), None)
                       for v in values]
            return Outcome(result_set(columns, [values]), 1)
        if m.startswith('norow:') and m[6:] in text:
            return Outcome(result_set([('', ('int', None, None), None)], []), 0)
    return None


def answer(session, toks, params, text):
    """The tokens answering one statement, its DONE's status and count, or the error."""
    outcome = canned(text)
    if outcome is None:
        error = held(session, text) or refused_value(text, params)
        if error:
            return Outcome(error=error)
        try:
            outcome = run(session, toks, params)
        except ServerError as e:
            outcome = Outcome(error=e)
        except sqlite3.Error as e:
            outcome = Outcome(error=sqlite_error(e, text))
        except (IndexError, StopIteration):
            # The statement ended where the form needs more.
            outcome = Outcome(error=syntax(toks[-1].text))
        except (ValueError, ArithmeticError, TypeError) as e:
            # A stored value the answer's type cannot carry: the stand-in's own fault or a value a server would
            # have refused on write.
            outcome = Outcome(error=ServerError(50000, 'The stand-in could not answer this statement: %r' % e, True))
    if outcome.error:
        e = outcome.error
        log('unreadable' if e.unreadable else 'error', text=text, number=e.number, error=e.text)
    return outcome


# ---- The connection ------------------------------------------------------------------------------------------------

class Dropped(Exception):
    pass


class Connection:
    def __init__(self, socket_, listener, store):
        self.socket, self.listener, self.store, self.session = socket_, listener, store, None

    def send(self, payload):
        self.socket.sendall(packets(payload))

    def obstructed(self, text, end):
        """Drops the connection or refuses the request where a mode asks for it."""
        if matching('dropon', text) or matching('reseton', text):
            log('dropped', text=text)
            if self.session:
                self.session.close()
            if matching('reseton', text):
                self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack('ii', 1, 0))
            if 'gone-after-drop' in modes:
                self.listener.shutdown(socket.SHUT_RDWR)
                self.listener.close()
            raise Dropped()
        if matching('failon', text):
            log('refused', text=text)
            self.send(message(15025, 'Refused: ' + text[:60]) + done(DONE_ERROR, 0, end))
            return True
        return False

    def login(self, data):
        def field(i):
            offset, length = struct.unpack('<HH', data[36 + 4 * i:40 + 4 * i])
            return data[offset:offset + 2 * length]
        scrambled = field(2)
        password = bytes((((b ^ 0xA5) << 4) & 0xF0) | ((b ^ 0xA5) >> 4) for b in scrambled).decode('utf-16-le')
        user, database = field(1).decode('utf-16-le'), field(8).decode('utf-16-le')
        log('login', user=user, password=password, database=database)
        database = database or self.store.logins.get(user, 'master')
        if not self.store.exists(database):
            self.send(message(4060, 'Cannot open database "%s" requested by the login. The login failed.'
                              % database, 11) + message(18456, "Login failed for user '%s'." % user, 14) +
                      done(DONE_ERROR))
            return
        self.session = Session(self.store, database)
        ack = token(0xAD, b'\x01' + bytes([0x74, 0, 0, 4]) + b_varchar('Microsoft SQL Server') + bytes([15, 0, 7, 208]))
        self.send(env_change(1, b_varchar(database), b_varchar('master')) +
                  env_change(7, bytes([5]) + COLLATION, b'\x00') + ack + done())

    def batch(self, data):
        text = data[struct.unpack('<I', data[:4])[0]:].decode('utf-16-le', 'replace')
        if self.obstructed(text, 0xFD):
            return
        log('statement', text=text)
        self.session.scope_identity = None
        try:
            parts = statements(tokens(text))
        except ServerError as e:
            log('unreadable', text=text, number=e.number, error=e.text)
            self.send(message(e.number, e.text) + done(DONE_ERROR))
            return
        reply = b''
        for i, part in enumerate(parts or [[]]):
            more = DONE_MORE if i < len(parts) - 1 else 0
            if not part:
                reply += done(more)
                continue
            outcome = answer(self.session, part, {}, source_text(part, text) if len(parts) > 1 else text)
            reply += self.outcome_tokens(outcome, more, 0xFD)
        self.send(reply)

    @staticmethod
    def outcome_tokens(outcome, more, end):
        if outcome.error:
            return message(outcome.error.number, outcome.error.text) + done(DONE_ERROR | more, 0, end)
        return outcome.tokens + done((DONE_COUNT if outcome.count is not None else 0) | more, outcome.count or 0,
                                     end)

    def transaction(self, data):
        request = struct.unpack('<H', data[struct.unpack('<I', data[:4])[0]:][:2])[0]
        text = {5: 'TM_BEGIN', 7: 'TM_COMMIT', 8: 'TM_ROLLBACK'}.get(request, 'TM_%d' % request)
        if self.obstructed(text, 0xFD):
            return
        log('transaction', text=text)
        kind = {5: 'begin', 7: 'commit', 8: 'rollback'}.get(request)
        # A commit or rollback may begin the next transaction at once (the driver's manual-commit mode).
        body = data[struct.unpack('<I', data[:4])[0] + 2:]
        chained = kind in ('commit', 'rollback') and len(body) > body[0] * 2 + 1 and body[body[0] * 2 + 1] == 1
        outcome = Outcome()
        if kind:
            error = held(self.session, text)
            try:
                if error:
                    raise error
                outcome = transaction_statement(self.session, kind)
                if chained:
                    outcome.tokens += transaction_statement(self.session, 'begin').tokens
            except ServerError as e:
                outcome = Outcome(error=e)
            except sqlite3.Error as e:
                outcome = Outcome(error=sqlite_error(e, text))
        self.send(self.outcome_tokens(outcome, 0, 0xFD))

    def rpc(self, data):
        try:
            calls = rpc_calls(data)
        except (ServerError, struct.error, IndexError) as e:
            error = e if isinstance(e, ServerError) else ServerError(8009, 'The incoming tabular data stream '
                                                                     '(TDS) remote procedure call (RPC) protocol '
                                                                     'stream is incorrect.', True)
            log('unreadable', text='RPC', number=error.number, error=error.text)
            self.send(message(error.number, error.text) + done(DONE_ERROR, 0, 0xFE))
            return
        reply = b''
        for procedure_name, parameters in calls:
            reply += self.call(procedure_name, parameters)
        self.send(reply)

    def call(self, procedure_name, parameters):
        """One RPC call: the statements behind sp_executesql, the prepared-statement procedures, and a cursor opened
        on a statement that answers no rows (the driver opens one for a statement on a query that is not forward
        only)."""
        values = [v for _, _, v in parameters]
        session, handle = self.session, None
        if procedure_name in ('sp_unprepare', 'sp_cursorclose'):
            session.prepared.pop(values[0], None)
            return b'\x79' + struct.pack('<i', 0) + done(0, 0, 0xFE)
        if procedure_name == 'sp_executesql':
            text, declared, bound = values[0], values[1] if len(values) > 1 else '', parameters[2:]
        elif procedure_name in ('sp_prepexec', 'sp_prepare'):
            handle, session.next_handle = session.next_handle, session.next_handle + 1
            text, declared, bound = values[2], values[1] or '', parameters[3:]
            session.prepared[handle] = (text, declared)
        elif procedure_name == 'sp_execute':
            if values[0] not in session.prepared:
                return self.failed_call(ServerError(8179, 'Could not find prepared statement with handle %s.'
                                                    % values[0]), parameters)
            (text, declared), bound = session.prepared[values[0]], parameters[1:]
        elif procedure_name == 'sp_cursoropen':
            text, declared, bound = values[1], values[5] if len(values) > 5 else '', parameters[6:]
        else:
            log('unsupported', text=procedure_name, params=[repr(v) for v in values])
            return self.failed_call(ServerError(2812, "Could not find stored procedure '%s'." % procedure_name),
                                    parameters)
        if self.obstructed(text, 0xFE):
            return b''
        # Values come by name, or by their place in the declaration.
        names = re.findall(r'@(\w+)', declared or '')
        params = {(name.lstrip('@') or (names[i] if i < len(names) else 'P%d' % (i + 1))): value
                  for i, (name, _, value) in enumerate(bound)}
        log('statement', text=text, params=[repr(v) for v in params.values()])
        session.scope_identity = None
        reply = b''
        if procedure_name != 'sp_prepare':
            try:
                parts = statements(tokens(text))
            except ServerError as e:
                log('unreadable', text=text, number=e.number, error=e.text)
                return self.failed_call(e, parameters, handle)
            for part in parts:
                outcome = answer(session, part, params, text)
                if procedure_name == 'sp_cursoropen' and outcome.tokens.startswith(b'\x81'):
                    log('unsupported', text=text, params=['a server cursor'])
                    outcome = Outcome(error=ServerError(16937, 'A server cursor is not allowed on a remote stored '
                                                        'procedure or stored procedure with more than one SELECT '
                                                        'statement. Use a default result set or client cursor.'))
                reply += self.outcome_tokens(outcome, DONE_MORE, 0xFF)
        return reply + self.return_values(parameters, handle) + done(0, 0, 0xFE)

    @staticmethod
    def return_values(parameters, handle):
        """The return status and the output parameters: a prepared handle, or for a cursor on a statement without
        rows no cursor (0) and an unknown row count (-1), the stand-in's guess of what a server answers then."""
        reply = b'\x79' + struct.pack('<i', 0)
        for ordinal, (name, output, value) in enumerate(parameters):
            if output:
                reply += return_value(ordinal, name, handle if ordinal == 0 and handle is not None else
                                      0 if ordinal == 0 else -1 if ordinal == 4 else value)
        return reply

    def failed_call(self, error, parameters, handle=None):
        return message(error.number, error.text) + self.return_values(parameters, handle) + \
            done(DONE_ERROR, 0, 0xFE)

    def serve(self):
        try:
            while True:
                kind, data = receive(self.socket)
                if kind is None:
                    return
                if kind == 0x12:
                    options = [(0, b'\x0F\x00\x07\xD0\x00\x00'), (1, b'\x02'), (2, b'\x00'), (3, b''), (4, b'\x00')]
                    head, values, offset = b'', b'', 5 * len(options) + 1
                    for option, value in options:
                        head += struct.pack('>BHH', option, offset + len(values), len(value))
                        values += value
                    self.send(head + b'\xFF' + values)
                elif kind == 0x10:
                    self.login(data)
                elif self.session is None:
                    return
                elif kind == 0x0E:
                    self.transaction(data)
                elif kind == 0x01:
                    self.batch(data)
                elif kind == 0x03:
                    self.rpc(data)
                else:
                    self.send(done(DONE_ATTN if kind == 0x06 else 0))
        except (OSError, Dropped):
            pass
        except Exception as e:
            # A request the stand-in could not take apart: the connection ends, as a server ends it on a broken stream.
            log('unreadable', text='request', number=4014, error=repr(e))
        finally:
            if self.session:
                self.session.close()
            self.socket.close()
            log('close')


def main():
    folder = next((m[5:] for m in modes if m.startswith('data:')), None)
    if folder is None:
        folder = tempfile.mkdtemp(prefix='faketds-')
        atexit.register(shutil.rmtree, folder, True)
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    store = Store(folder)
    for m in modes:
        if m.startswith('database:'):
            store.create(m[9:], exist_ok=True)
    listener = socket.socket()
    listener.bind(('127.0.0.1', 0))
    listener.listen(16)
    print('LISTEN', listener.getsockname()[1], flush=True)
    while True:
        try:
            client, _ = listener.accept()
        except OSError:
            break
        threading.Thread(target=Connection(client, listener, store).serve, daemon=True).start()
    threading.Event().wait()


if __name__ == '__main__':
    main()
