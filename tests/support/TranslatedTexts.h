#pragma once

#include <QString>
#include <QStringList>

// Tells a sentence of the program that reached a message box or a warning box without passing a translation.
//
// The catalogue watch (CatalogueWatch.cpp) sees every text the program has translated, but a sentence written as a
// plain literal never comes to it and shows in English under every language. A box is made of translated texts and
// of data put into them: paths, names, the driver's or the server's words. Data may be English too, so the English of
// a box says nothing by itself; what marks a sentence as the program's own is that the program's sources hold it. So
// each sentence the sources hold that a box shows must lie within a text the program had translated in this test
// program, and whatever else the box shows is data. Where a catalogue answers (a test that installs one), the watch
// is not asked, and no English sentence of the sources belongs in the box at all. A sentence here is three or more
// words, two of them in small letters, as written in a literal between its placeholders; names, paths, statements
// and keys are not sentences.
namespace TranslatedTexts
{
// Called by the catalogue watch: boxes are checked only in test programs that run it.
void startWatching();
// Called by the catalogue watch with each text the program asks to have translated.
void noteTranslated(const QString &source);

// The sentences of the program's sources that the text shows outside every text translated so far.
QStringList untranslatedSentences(const QString &shown);
// Fails the running test when the title or a text of a box the program shows holds such a sentence.
void checkBox(const QString &title, const QString &text, const QString &informativeText, const QString &detailedText);
// Fails the running test with the problem, once per test row.
void reportOnce(const QString &problem);
} // namespace TranslatedTexts
