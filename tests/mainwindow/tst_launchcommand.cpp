/*
 * Checks the static helpers of RYManager that prepare a launch and an invitation, without opening
 * a window or starting a program. Most tests are table driven: a data method fills rows, and the
 * test method of the same name runs once per row, fetches the columns and compares the helper's
 * result with the expected one. The argument list and the log text belong together, since the
 * second has to hide the password that the first puts after "-P" or "-B". The remaining tests
 * build a bundle folder on disk or take the returned links apart.
 */
#include <QtTest>

#include <QDir>
#include <QUrlQuery>

#include "RYManager.h"
#include "TestProfile.h"
#include "WindowTestMain.h"

// The pure parts of a launch and of the invitation: Relaymo's argument list, the "-B" password
// encoding, the masked log line, the bundle's executable and the invitation's mailto link.
class TestLaunchCommand : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
    // "_data", so a renamed test must take its data method along or it loses its rows.
    void arguments_data();
    void arguments();
    void encodedPassword_data();
    void encodedPassword();
    void encodedPasswordLength_data();
    void encodedPasswordLength();
    void logText_data();
    void logText();
    void executable();
    void invitation();
    void website();
};

void TestLaunchCommand::arguments_data()
{
    // The values streamed into a row must follow the order and types of these columns, and QFETCH
    // finds them again by name and type.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QStringList>("expected");

    const QString b64Secret = QStringLiteral("cwAAAGUAAABjAAAAcgAAAGUAAAB0AAAAAAAAAA==");
    // An empty password leaves out both password options even at build 4831, so the list goes
    // straight from the ID to the mode.
    QTest::newRow("blanks between digit groups, no password")
        << " 12 345 6789 " << "" << 4831 << "remoteControl" << "1"
        << QStringList{"-i", "123456789", "--mode", "remoteControl", "--quality", "1"};
    QTest::newRow("tabs and line breaks in the ID")
        << "12\t345\n6789" << "" << 0 << "vpn" << "4"
        << QStringList{"-i", "123456789", "--mode", "vpn", "--quality", "4"};
    // The literal is cut after each blank because a hex escape takes in as many hex digits as
    // follow: "\xA0456" would be read as one oversized character instead of the blank and the
    // digits 456.
    QTest::newRow("no-break spaces in the ID")
        << QString::fromUtf8("123\xC2\xA0" "456\xC2\xA0" "789") << "" << 0 << "vpn" << "4"
        << QStringList{"-i", "123456789", "--mode", "vpn", "--quality", "4"};
    QTest::newRow("em space in the ID")
        << QString::fromUtf8("123\xE2\x80\x83" "456") << "" << 0 << "vpn" << "4"
        << QStringList{"-i", "123456", "--mode", "vpn", "--quality", "4"};
    QTest::newRow("ideographic space around the ID")
        << QString::fromUtf8("\xE3\x80\x80" "123456\xE3\x80\x80") << "" << 0 << "vpn" << "4"
        << QStringList{"-i", "123456", "--mode", "vpn", "--quality", "4"};
    // 4830 and 4831 are the two sides of the switch: up to 4830 the password follows "-P" as
    // typed, from 4831 on it follows "-B" in encoded form. A change of the limit must move both
    // rows.
    QTest::newRow("build 4830 passes the clear password")
        << "123456789" << "secret" << 4830 << "remoteControl" << "1"
        << QStringList{"-i", "123456789", "-P", "secret", "--mode", "remoteControl", "--quality", "1"};
    QTest::newRow("build 4831 passes the encoded password")
        << "123456789" << "secret" << 4831 << "remoteControl" << "1"
        << QStringList{"-i", "123456789", "-B", b64Secret, "--mode", "remoteControl", "--quality", "1"};
    QTest::newRow("a later build encodes too")
        << "1" << "secret" << 12000 << "presentation" << "automatic"
        << QStringList{"-i", "1", "-B", b64Secret, "--mode", "presentation", "--quality", "automatic"};
    // 0 needs no case of its own: it lies below 4831 and so takes the clear form, which is also
    // what the rows with the odd blanks would get if they had a password.
    QTest::newRow("unreadable version (0) passes the clear password")
        << "1" << "secret" << 0 << "fileTransfer" << "2"
        << QStringList{"-i", "1", "-P", "secret", "--mode", "fileTransfer", "--quality", "2"};
    QTest::newRow("empty ID leaves out -i")
        << "" << "" << 4831 << "remoteControl" << "1"
        << QStringList{"--mode", "remoteControl", "--quality", "1"};
    QTest::newRow("empty mode and quality names leave out their pairs")
        << "5" << "" << 4831 << "" << "" << QStringList{"-i", "5"};
    // The password is one entry of the list, with no quoting or escaping added. Quotes put around
    // it here would reach the started program as part of the password.
    QTest::newRow("password with quotes and blanks stays one argument")
        << "5" << "-x \"y\" 'z'" << 4830 << "" << "3" << QStringList{"-i", "5", "-P", "-x \"y\" 'z'", "--quality", "3"};
    // "--mode" appears twice in the expected list: first as the password after "-P", then as the
    // real option before "vpn". Nothing may drop or merge entries because they look alike.
    QTest::newRow("password with a leading dash stays one argument")
        << "5" << "--mode" << 4830 << "vpn" << "" << QStringList{"-i", "5", "-P", "--mode", "--mode", "vpn"};
    // The emoji takes two UTF-16 units in a QString but one unit of four bytes in UTF-32. With the
    // four zero bytes that makes 8 bytes, hence 12 Base64 characters; encoding the two halves
    // apart would give 12 bytes and 16 characters.
    QTest::newRow("password with an emoji, encoded as one code point")
        << "5" << QString::fromUtf8("\xF0\x9F\x98\x80") << 4831 << "" << ""
        << QStringList{"-i", "5", "-B", "APYBAAAAAAA="};
}

void TestLaunchCommand::arguments()
{
    QFETCH(QString, address);
    QFETCH(QString, password);
    QFETCH(int, build);
    QFETCH(QString, mode);
    QFETCH(QString, quality);
    QFETCH(QStringList, expected);
    QCOMPARE(RYManager::relaymoArguments(address, password, build, mode, quality), expected);
}

void TestLaunchCommand::encodedPassword_data()
{
    // The rows cover the three ways Base64 can end. One character gives 8 bytes and one "=", two
    // give 12 bytes and no filling, three give 16 bytes and two "=".
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    // Expected texts worked out by hand from the UTF-32LE bytes and four zero bytes.
    QTest::newRow("one character") << "a" << "YQAAAAAAAAA=";
    QTest::newRow("two characters, no filling") << "ab" << "YQAAAGIAAAAAAAAA";
    QTest::newRow("three characters") << "abc" << "YQAAAGIAAABjAAAAAAAAAA==";
    QTest::newRow("six characters") << "secret" << "cwAAAGUAAABjAAAAcgAAAGUAAAB0AAAAAAAAAA==";
    // The literal needs no cut here, since the "s" and "r" after the escapes are no hex digits and
    // end them.
    QTest::newRow("Latin-1 umlauts") << QString::fromUtf8("p\xC3\xA4ssw\xC3\xB6rd")
                                     << "cAAAAOQAAABzAAAAcwAAAHcAAAD2AAAAcgAAAGQAAAAAAAAA";
    QTest::newRow("euro sign above Latin-1") << QString::fromUtf8("\xE2\x82\xAC") << "rCAAAAAAAAA=";
    QTest::newRow("emoji outside the basic plane") << QString::fromUtf8("\xF0\x9F\x98\x80") << "APYBAAAAAAA=";
    QTest::newRow("quotes and blanks")
        << "-x \"y\" 'z'" << "LQAAAHgAAAAgAAAAIgAAAHkAAAAiAAAAIAAAACcAAAB6AAAAJwAAAAAAAAA=";
}

void TestLaunchCommand::encodedPassword()
{
    QFETCH(QString, password);
    QFETCH(QString, expected);
    QCOMPARE(RYManager::encodeRelaymoPassword(password), expected);
}

// Checks the shape of the encoding by calculation, so that lengths can be covered without working
// out their texts by hand.
void TestLaunchCommand::encodedPasswordLength_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("characters");
    QTest::newRow("3 characters") << "xyz" << 3;
    // 20 characters make 84 bytes and 112 Base64 characters, longer than the 76 at which MIME
    // encoders break a line, so this row gives the check for line breaks below something to find.
    QTest::newRow("20 characters") << QString(20, QLatin1Char('k')) << 20;
    QTest::newRow("2 emoji") << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x81") << 2;
}

void TestLaunchCommand::encodedPasswordLength()
{
    QFETCH(QString, password);
    QFETCH(int, characters);
    const QString encoded = RYManager::encodeRelaymoPassword(password);
    const QByteArray bytes = QByteArray::fromBase64(encoded.toLatin1());
    // Four bytes per character and four more for the closing zeros: 3 characters give 16 bytes,
    // and 2 emoji give 12 although their QString holds 4 units.
    QCOMPARE(bytes.size(), 4 * (characters + 1));
    // Base64 turns each begun group of three bytes into four characters. For 16 bytes the integer
    // division gives (16 + 2) / 3 = 6 groups, so 24 characters.
    QCOMPARE(encoded.size(), (bytes.size() + 2) / 3 * 4);
    QVERIFY(bytes.endsWith(QByteArray(4, '\0')));
    QVERIFY(!encoded.contains(QLatin1Char('\n')));
}

void TestLaunchCommand::logText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // The text that must not show up in the log line. It stays empty where there is no password,
    // or where the password equals an option name that rightly remains in the line.
    QTest::addColumn<QString>("secret");

    QTest::newRow("clear password of six characters")
        << QStringList{"-i", "123456789", "-P", "secret", "--mode", "remoteControl", "--quality", "1"}
        << "QProcess: '/home/u/Relaymo.app' with parameters '-i 123456789 -P ****** --mode remoteControl --quality 1'"
        << "secret";
    // The mask is as long as the argument it replaces: six characters encode to 28 bytes and so to
    // 40 Base64 characters, which gives 40 asterisks.
    QTest::newRow("encoded password masked to its Base64 length")
        << QStringList{"-i", "1", "-B", "cwAAAGUAAABjAAAAcgAAAGUAAAB0AAAAAAAAAA=="}
        << "QProcess: '/home/u/Relaymo.app' with parameters '-i 1 -B " + QString(40, QLatin1Char('*')) + "'"
        << "cwAAAGUAAABjAAAAcgAAAGUAAAB0AAAAAAAAAA==";
    QTest::newRow("password with blanks and quotes")
        << QStringList{"-P", "a b \"c\""} << "QProcess: '/home/u/Relaymo.app' with parameters '-P *******'"
        << "a b \"c\"";
    // The first "-P" is the option and the second its value, so the value is masked and the
    // reading goes on after it. Taking the second one for an option would mask "--mode" and show
    // the password.
    QTest::newRow("password that looks like an option")
        << QStringList{"-P", "-P", "--mode", "vpn"}
        << "QProcess: '/home/u/Relaymo.app' with parameters '-P ** --mode vpn'" << "";
    // Here the first "-P" is the value of "-i" and stays readable. The arguments have to be read
    // as pairs of option and value; a plain search for "-P" would mask the real option and print
    // "pw".
    QTest::newRow("ID that looks like the password option")
        << QStringList{"-i", "-P", "-P", "pw", "--quality", "1"}
        << "QProcess: '/home/u/Relaymo.app' with parameters '-i -P -P ** --quality 1'" << "pw";
    QTest::newRow("emoji password counts characters, not code units")
        << QStringList{"-P", QString::fromUtf8("x\xF0\x9F\x98\x80")}
        << "QProcess: '/home/u/Relaymo.app' with parameters '-P **'" << QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("without password nothing is masked")
        << QStringList{"-i", "42", "--quality", "1"}
        << "QProcess: '/home/u/Relaymo.app' with parameters '-i 42 --quality 1'" << "";
    QTest::newRow("no arguments") << QStringList{} << "QProcess: '/home/u/Relaymo.app' with parameters ''" << "";
    // With no value after it there is nothing to mask, and the code must not reach past the end of
    // the list.
    QTest::newRow("a trailing -P is kept") << QStringList{"-i", "7", "-P"}
                                           << "QProcess: '/home/u/Relaymo.app' with parameters '-i 7 -P'" << "";
}

void TestLaunchCommand::logText()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(QString, secret);
    const QString text = RYManager::launchLogText(QStringLiteral("/home/u/Relaymo.app"), arguments);
    QCOMPARE(text, expected);
    if (!secret.isEmpty())
        QVERIFY(!text.contains(secret));
}

void TestLaunchCommand::executable()
{
    TestProfile profile;
    const QString bundle = profile.home() + QStringLiteral("/Relaymo.app");
    // The folder is enough. No program file is put into it, so the expected path follows from the
    // bundle's layout and not from finding the file.
    QVERIFY(QDir().mkpath(bundle + QStringLiteral("/Contents/MacOS")));
    QCOMPARE(RYManager::relaymoExecutable(bundle), bundle + QStringLiteral("/Contents/MacOS/Relaymo"));
    // A path that is no folder (a plain program, or nothing at all) is started as it is.
    const QString missing = profile.home() + QStringLiteral("/Missing.app");
    QCOMPARE(RYManager::relaymoExecutable(missing), missing);
}

void TestLaunchCommand::invitation()
{
    const QUrl url = RYManager::invitationUrl();
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // An empty path means that the link names no recipient; the user fills that in.
    QCOMPARE(url.path(), QString());
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Relaymo Remote Control"));
    const QStringList body =
        query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).split(QLatin1Char('\n'));
    QCOMPARE(body.size(), 2);
    QCOMPARE(body.at(0), QStringLiteral("Hello,"));
    QVERIFY(body.at(1).startsWith(
        QStringLiteral("Please download the following software to start the remote control tool Relaymo: ")));
    const QUrl download(body.at(1).section(QStringLiteral(": "), 1));
    QCOMPARE(download.scheme(), QStringLiteral("https"));
    QVERIFY(!download.host().isEmpty());
    // The blanks and the line break travel percent-encoded, as a mail program expects them.
    const QString encoded = url.toString(QUrl::FullyEncoded);
    QVERIFY(!encoded.contains(QLatin1Char(' ')));
    QVERIFY(!encoded.contains(QLatin1Char('\n')));
    QVERIFY(encoded.contains(QStringLiteral("%0A")));
}

void TestLaunchCommand::website()
{
    const QUrl url = RYManager::websiteUrl();
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), QStringLiteral("www.relaymo.com"));
}

// The moc file included below holds the meta-object code of the class above. A Q_OBJECT class
// declared in a .cpp file needs that include, and it has to come after the class.
RYM_WINDOW_TEST_MAIN(TestLaunchCommand)
#include "tst_launchcommand.moc"
