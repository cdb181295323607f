// Fuzzes the reading of the product's connection log: every line of the input goes through the line parser
// and, when it is a connection, through the duplicate key.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "ConnectionImporter.h"

namespace
{
bool sameFields(const ConnectionImporter::LogLine &a, const ConnectionImporter::LogLine &b)
{
    return a.relaymoId == b.relaymoId && a.start == b.start && a.finish == b.finish && a.user == b.user &&
           a.guid == b.guid;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        ConnectionImporter::LogLine parsed;
        ConnectionImporter::LogLine byPattern;
        const bool matched = ConnectionImporter::parseLine(line, parsed);
        // The product's lines are read by hand; the pattern must agree on every line.
        if (matched != ConnectionImporter::parseLineWithPattern(line, byPattern) ||
            (matched && !sameFields(parsed, byPattern)))
            std::abort();
        if (!matched)
            continue;
        // The key decides what is imported again: it must depend on the line alone.
        ConnectionImporter::LogLine again;
        if (!ConnectionImporter::parseLine(line, again) ||
            ConnectionImporter::duplicateKey(parsed) != ConnectionImporter::duplicateKey(again))
            std::abort();
    }
    return 0;
}
