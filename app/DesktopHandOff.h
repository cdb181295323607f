#pragma once

#include <QUrl>

class QWidget;
class RYWaitCursor;

// Hands a page, a folder, a document or a link to the desktop, and says so when the desktop could not open it.
namespace DesktopHandOff
{
// Opens the URL with the desktop's program for it. When none opened it, logs it and tells the user what could not
// be opened (a file or folder by its full path, so it can be found by hand); false then. The wait cursor, when
// given, is lifted while the message shows; without a parent the active window carries the message.
bool open(const QUrl &url, QWidget *parent = nullptr, RYWaitCursor *waitCursor = nullptr);
} // namespace DesktopHandOff
