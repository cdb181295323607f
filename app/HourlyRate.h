#pragma once

#include <QLocale>
#include <QString>
#include <QValidator>

// The hourly rate as the user types it and the settings keep it. The importer prices with the stored text read as
// Qt4Compat::toDouble reads it; every field that takes a rate reads it by the same rule, so a rate the importer
// takes is never refused by a field, whatever the locale.
namespace HourlyRate
{
inline constexpr double gHighest = 999.99;

// The rate of a text: digits with at most one decimal separator (the locale's or a point) and at most two digits
// after it, blanks around them ignored, read by Qt4Compat::toDouble, from 0 to 999.99. False for any other text.
bool read(const QString &text, double *rate);
// The same with the given locale in place of the system locale.
bool read(const QString &text, const QLocale &locale, double *rate);
} // namespace HourlyRate

// Lets a rate field take what HourlyRate::read accepts in the system locale, and what is typed on the way to it.
class HourlyRateValidator : public QValidator
{
public:
    explicit HourlyRateValidator(QObject *parent = nullptr);
    State validate(QString &input, int &position) const override;
};
