#pragma once

#include <QLocale>
#include <QString>
#include <QValidator>

// The hourly rate as the user types it and the settings keep it. The importer prices with the stored text read as
// Qt4Compat::toDouble reads it; every field that takes a rate reads it by the same rule, so a rate the importer
// takes is never refused by a field, whatever the locale. Fields show and take the user's notation; the settings
// file holds one notation for every locale.
namespace HourlyRate
{
inline constexpr double gHighest = 999.99;

// The rate of a text: digits with at most one decimal separator (the locale's or a point) and at most two digits
// after it, blanks around them ignored, read by Qt4Compat::toDouble, from 0 to 999.99. False for any other text.
bool read(const QString &text, double *rate);
// The same with the given locale in place of the system locale.
bool read(const QString &text, const QLocale &locale, double *rate);

// The text a rate is written to the settings file as: a point before the decimals, no grouping, no trailing zeros
// ("12.5"). Qt4Compat::toDouble reads it as the same number under every locale (a locale that groups with a point
// refuses it, and the C locale then reads it), so the file means the same on every machine.
QString settingsText(double rate);
// A stored rate as a rate field shows it: the number in the notation of the system locale ("12,5" under German)
// when Qt4Compat::toDouble reads it as a rate from 0 to 999.99, otherwise the stored text as it is, so that the
// user sees what cannot be read.
QString shownText(const QString &stored);
// The same with the given locale in place of the system locale.
QString shownText(const QString &stored, const QLocale &locale);
} // namespace HourlyRate

// Lets a rate field take what HourlyRate::read accepts in the system locale, and what is typed on the way to it.
class HourlyRateValidator : public QValidator
{
public:
    explicit HourlyRateValidator(QObject *parent = nullptr);
    State validate(QString &input, int &position) const override;
};
