#include "RefreshTimer.h"

#include <utility>

#include <QTimer>

#include "AppSettings.h"
#include "ConnectionImporter.h"
#include "DBAction.h"
#include "RecordingsImporter.h"
#include "Seams.h"

RefreshTimer::RefreshTimer(int interval, std::function<bool()> paneHoldsEdits)
    : paneHoldsEdits(std::move(paneHoldsEdits))
{
    firstTurn();
    timer = new QTimer();
    connect(timer, &QTimer::timeout, this, &RefreshTimer::import);
    timer->start(interval);
}

RefreshTimer::~RefreshTimer()
{
    timer->stop();
    delete timer;
    delete importer;
}

void RefreshTimer::firstTurn()
{
    // A turn of this timer apart from the action that makes it (the start): another user's lock makes the import give
    // up at once, and the next tick imports, instead of ending that action or making it wait.
    const DBActionPause apart;
    const DBAction turn(DBAction::GiveUp);
    importer = new ConnectionImporter(nullptr);
    if (!AppSettings::isManagerPortable())
        RecordingsImporter::FindSessionRecords(AppSettings::getCurrentSessionFolder());
}

void RefreshTimer::import()
{
    // A tick never runs underneath a box or dialog: it would store, and might ask, while the user is being asked
    // something. The next tick reads what arrived meanwhile.
    if (Seams::isUserAsked())
        return;
    // Nor does it make the user wait on another user's lock: a run it refuses is read again at the next tick.
    const DBAction turn(DBAction::GiveUp);
    bool brought = importer->import();
    if (!AppSettings::isManagerPortable())
        brought = RecordingsImporter::FindSessionRecords(AppSettings::getCurrentSessionFolder()) || brought;
    // What arrived while the user edits shows with the next refresh that happens for any other reason.
    if (!brought || (paneHoldsEdits && paneHoldsEdits()))
        return;
    emit refresh();
}
