#include <QApplication>

#include "StandIn.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    writeVersionPreference(QStringLiteral(RYM_STANDIN_VERSION));
    StandIn window(app.arguments().mid(1));
    window.show();
    return app.exec();
}
