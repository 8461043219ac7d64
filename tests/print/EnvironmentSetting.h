// An environment variable set for a while: the print tests point libcups and
// the programs they start at one server or printer, then back.
#pragma once

#include <QByteArray>
#include <QtGlobal>

// An environment variable set (or, with an empty value, unset) for as long
// as this lives.
class TEnvironmentSetting {
public:
    TEnvironmentSetting(const char* AName, const QByteArray& Value)
        : Name(AName), Had(qEnvironmentVariableIsSet(AName)), Old(qgetenv(AName))
    {
        if (Value.isEmpty())
            qunsetenv(Name);
        else
            qputenv(Name, Value);
    }
    ~TEnvironmentSetting()
    {
        if (Had)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }
    TEnvironmentSetting(const TEnvironmentSetting&) = delete;
    TEnvironmentSetting& operator=(const TEnvironmentSetting&) = delete;

private:
    const char* Name;
    bool Had;
    QByteArray Old;
};
