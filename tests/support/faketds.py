#!/usr/bin/python3
# A stand-in SQL Server for the tests: speaks just enough TDS 7.x for the FreeTDS ODBC driver to log in and run
# statements, and writes what arrived as one JSON object a line, so that a test compares the values the server
# really received (not the text handed to the driver manager). It checks no password and keeps no data.
#
#   faketds.py LOGFILE [MODE...]       listens on a free port of 127.0.0.1 and prints "LISTEN <port>"
#     failon:TEXT      a statement that contains TEXT is refused with an error
#     dropon:TEXT      the connection is dropped at a statement that contains TEXT
#     reseton:TEXT     as dropon, but the connection is reset rather than closed
#     gone-after-drop  after such a drop the server stops listening, so that no new connection gets through
#     row:TEXT=V,...   a statement that contains TEXT is answered with one row of these values: integers, or text
#                      (nvarchar) where a value is no integer
#     lockon:TEXT:SECONDS  a statement that contains TEXT meets another user's lock held for SECONDS: it waits that
#                      long and then runs, unless the connection's SET LOCK_TIMEOUT (milliseconds; -1, the server's
#                      default, waits for ever) is shorter: it then fails after that time with error 1222
# A transaction request counts as the statement TM_BEGIN, TM_COMMIT or TM_ROLLBACK (failon:TM_COMMIT refuses a
# commit, dropon:TM_COMMIT drops the connection at it).
# Log lines: {"event": "login", "user", "password", "database"}, {"event": "statement", "text"},
# {"event": "transaction", "text"}, {"event": "dropped", "text"}, {"event": "refused", "text"}, {"event": "close"},
# {"event": "lock-wait", "text", "seconds"} (waited the lock out), {"event": "lock-timeout", "text", "ms"} (gave up).
import json, re, socket, struct, sys, threading, time

logfile = open(sys.argv[1], 'a', buffering=1)
modes = sys.argv[2:]
lock = threading.Lock()


def log(event, **values):
    with lock:
        logfile.write(json.dumps(dict(event=event, **values)) + '\n')


def matching(kind, text):
    return any(m.startswith(kind + ':') and m[len(kind) + 1:] in text for m in modes)


def b_varchar(s):
    return bytes([len(s)]) + s.encode('utf-16-le')


def us_varchar(s):
    return struct.pack('<H', len(s)) + s.encode('utf-16-le')


def done(status=0, token=0xFD):
    return bytes([token]) + struct.pack('<HHQ', status, 0, 0)


def token(kind, body):
    return bytes([kind]) + struct.pack('<H', len(body)) + body


def error(number, message, severity=16):
    return token(0xAA, struct.pack('<iBB', number, 1, severity) + us_varchar(message) + b_varchar('FAKE') +
                 b_varchar('') + struct.pack('<i', 1))


def answer(text):
    for m in modes:
        if m.startswith('row:') and '=' in m and m[4:m.rindex('=')] in text:
            return [int(v) if re.fullmatch(r'-?\d+', v) else v for v in m[m.rindex('=') + 1:].split(',')]
    return None


def one_row(values):
    # Columns without names, nullable int or nvarchar(4000) with the server's default collation; then the row.
    def column(v):
        if isinstance(v, int):
            return struct.pack('<IH', 0, 1) + bytes([0x26, 4]) + b_varchar('')
        return struct.pack('<IH', 0, 1) + bytes([0xE7]) + struct.pack('<H', 8000) + b'\x09\x04\xd0\x00\x34' + \
            b_varchar('')

    def value(v):
        if isinstance(v, int):
            return bytes([4]) + struct.pack('<i', v)
        data = v.encode('utf-16-le')
        return struct.pack('<H', len(data)) + data
    columns = b''.join(column(v) for v in values)
    row = b''.join(value(v) for v in values)
    return bytes([0x81]) + struct.pack('<H', len(values)) + columns + bytes([0xD1]) + row


# The SET LOCK_TIMEOUT in force on each connection, in milliseconds.
lock_timeouts = {}


def held_by_lock(connection, text, end):
    """Plays another user's lock where a lockon mode asks for it: True when the statement gave up on it."""
    for setting in re.finditer(r'SET\s+LOCK_TIMEOUT\s+(-?\d+)', text, re.I):
        lock_timeouts[connection] = int(setting.group(1))
    for m in modes:
        held, _, seconds = m[len('lockon:'):].rpartition(':')
        if not m.startswith('lockon:') or not held or held not in text:
            continue
        timeout = lock_timeouts.get(connection, -1)
        if 0 <= timeout < float(seconds) * 1000:
            time.sleep(timeout / 1000)
            log('lock-timeout', text=text, ms=timeout)
            connection.sendall(packet(error(1222, 'Lock request time out period exceeded.') + done(2, end)))
            return True
        time.sleep(float(seconds))
        log('lock-wait', text=text, seconds=float(seconds))
    return False


def env_change(kind, new, old):
    return token(0xE3, bytes([kind]) + new + old)


def packet(payload):
    return struct.pack('>BBHHBB', 4, 1, len(payload) + 8, 0, 1, 0) + payload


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


def password(scrambled):
    return bytes((((b ^ 0xA5) << 4) & 0xF0) | ((b ^ 0xA5) >> 4) for b in scrambled).decode('utf-16-le')


def login(connection, data):
    def field(i):
        offset, length = struct.unpack('<HH', data[36 + 4 * i:40 + 4 * i])
        return data[offset:offset + 2 * length]
    database = field(8).decode('utf-16-le')
    log('login', user=field(1).decode('utf-16-le'), password=password(field(2)), database=database)
    ack = token(0xAD, b'\x01' + bytes([0x74, 0, 0, 4]) + b_varchar('Fake SQL') + bytes([16, 0, 0, 0]))
    connection.sendall(packet(env_change(1, b_varchar(database or 'master'), b_varchar('master')) + ack + done()))


def statement_text(kind, data):
    rest = data[struct.unpack('<I', data[:4])[0]:] if len(data) >= 4 else b''
    if kind == 0x01:
        return rest.decode('utf-16-le', 'replace')
    # An RPC carries the statement among its parameters: its readable runs, at either byte alignment.
    runs = []
    for start in (0, 1):
        part = rest[start:len(rest) - (len(rest) - start) % 2]
        runs += re.findall(r"[ -~\u00a0-\u00ff]{4,}", part.decode('utf-16-le', 'replace'))
    return ' | '.join(runs)


TRANSACTION_REQUESTS = {5: 'TM_BEGIN', 7: 'TM_COMMIT', 8: 'TM_ROLLBACK'}


def obstructed(connection, listener, text, end=0xFD):
    """Drops the connection or refuses the request where a mode asks for it: 'dropped', 'refused' or None."""
    if matching('dropon', text) or matching('reseton', text):
        log('dropped', text=text)
        if matching('reseton', text):
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack('ii', 1, 0))
        if 'gone-after-drop' in modes:
            listener.shutdown(socket.SHUT_RDWR)
            listener.close()
        return 'dropped'
    if matching('failon', text):
        log('refused', text=text)
        connection.sendall(packet(error(15025, 'Refused: ' + text[:60]) + done(2, end)))
        return 'refused'
    return None


def transaction(connection, listener, data):
    request = struct.unpack('<H', data[struct.unpack('<I', data[:4])[0]:][:2])[0]
    text = TRANSACTION_REQUESTS.get(request, 'TM_%d' % request)
    outcome = obstructed(connection, listener, text)
    if outcome:
        return outcome
    log('transaction', text=text)
    if request == 5:
        connection.sendall(packet(env_change(8, b'\x08' + struct.pack('<Q', 1), b'\x00') + done()))
    elif request in (7, 8):
        connection.sendall(packet(env_change(9 if request == 7 else 10, b'\x00', b'\x08' + struct.pack('<Q', 1)) +
                                  done()))
    else:
        connection.sendall(packet(done()))
    return None


def serve(connection, listener):
    try:
        while True:
            kind, data = receive(connection)
            if kind is None:
                return
            if kind == 0x12:
                options = [(0, b'\x10\x00\x00\x00\x00\x00'), (1, b'\x02'), (2, b'\x00'), (3, b''), (4, b'\x00')]
                head, values, offset = b'', b'', 5 * len(options) + 1
                for option, value in options:
                    head += struct.pack('>BHH', option, offset + len(values), len(value))
                    values += value
                connection.sendall(packet(head + b'\xFF' + values))
            elif kind == 0x10:
                login(connection, data)
            elif kind == 0x0E:
                if transaction(connection, listener, data) == 'dropped':
                    return
            elif kind in (0x01, 0x03):
                text = statement_text(kind, data)
                end = 0xFE if kind == 0x03 else 0xFD
                outcome = obstructed(connection, listener, text, end)
                if outcome == 'dropped':
                    return
                if outcome == 'refused' or held_by_lock(connection, text, end):
                    continue
                log('statement', text=text)
                values = answer(text)
                if values is None:
                    connection.sendall(packet(done(0, end)))
                else:
                    connection.sendall(packet(one_row(values) + bytes([end]) + struct.pack('<HHQ', 0x10, 0xC1, 1)))
            else:
                connection.sendall(packet(done(0x20 if kind == 0x06 else 0)))
    except OSError:
        pass
    finally:
        connection.close()
        log('close')


listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(5)
print('LISTEN', listener.getsockname()[1], flush=True)
while True:
    try:
        client, _ = listener.accept()
    except OSError:
        break
    threading.Thread(target=serve, args=(client, listener), daemon=True).start()
threading.Event().wait()
