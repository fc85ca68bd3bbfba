// SPDX-License-Identifier: MIT
#include "tests/support/Opener.h"

#include <QDir>
#include <QFile>

StandInOpener::StandInOpener() : FPath(qgetenv("PATH")), FRecords(qgetenv("LUMENO_OPENED")) {
    QDir().mkpath(FDir.filePath(QStringLiteral("opened")));
    qputenv("LUMENO_OPENED", QFile::encodeName(FDir.filePath(QStringLiteral("opened"))));
    qputenv("PATH", QByteArray(LUMENO_STAND_IN_OPENER) + ':' + FPath);
}

StandInOpener::~StandInOpener() {
    qputenv("PATH", FPath);
    // A null array means the variable was not set at all, which differs from empty.
    if (FRecords.isNull()) qunsetenv("LUMENO_OPENED");
    else qputenv("LUMENO_OPENED", FRecords);
}

QList<QStringList> StandInOpener::Runs() const {
    QList<QStringList> runs;
    const QDir records(FDir.filePath(QStringLiteral("opened")));
    for (const QString& name : records.entryList({QStringLiteral("run.*")}, QDir::Files)) {
        if (name.endsWith(QLatin1String(".part"))) continue;  // still being written
        QFile f(records.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        lines.removeLast();  // after the last line break
        runs << lines;
    }
    return runs;
}
