// SPDX-License-Identifier: MIT
// The stand-in for the desktop's opener (tests/support/opener/xdg-open) as
// the first xdg-open on PATH for the object's life, for the process and
// whatever it starts.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class StandInOpener {
public:
    StandInOpener();
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // A folder of the test's own, removed with the object.
    QString Scratch() const { return FDir.path(); }
    // Each run so far, in no order: the window system it was asked to use
    // ("unset" for none), the count of its arguments, then the arguments.
    QList<QStringList> Runs() const;

private:
    QTemporaryDir FDir;
    QByteArray FPath;
    QByteArray FRecords;
};
