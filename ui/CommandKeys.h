// A command's keys as Qt's key sequences, from the command table.
#pragma once

#include "Commands.h"

#include <QKeySequence>
#include <QList>
#include <QString>

inline QList<QKeySequence> KeysOf(const TCommandInfo& Info)
{
    QList<QKeySequence> keys;
    for (const char* key : Info.Keys)
        keys << QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText);
    return keys;
}

inline QList<QKeySequence> KeysOf(TCommand Command) { return KeysOf(CommandInfo(Command)); }
