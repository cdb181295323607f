#pragma once

#include <QObject>

#include <functional>

class ConnectionImporter;
class QTimer;

// Keeps the stored connections and the recordings index up to date while the program runs: imports the
// connection log and scans the recording folder at construction, as a turn of its own, and on every tick, and asks
// for a refresh of the views when a tick brought something new and the detail pane holds no unsaved edits.
class RefreshTimer : public QObject
{
    Q_OBJECT

public:
    // paneHoldsEdits tells whether the detail pane holds edits it has not stored; without it, none are held.
    explicit RefreshTimer(int interval, std::function<bool()> paneHoldsEdits = {});
    ~RefreshTimer() override;

signals:
    void refresh();
    // Nothing emits or receives it.
    void refreshSessionRecordingsFileList();

private slots:
    void import();

private:
    void firstTurn();

    QTimer *timer = nullptr;
    ConnectionImporter *importer = nullptr;
    std::function<bool()> paneHoldsEdits;
};
