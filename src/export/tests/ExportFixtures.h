#pragma once

#include "export/MinutesDocument.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <memory>

namespace tessaro {
class Meeting;
}

namespace tessaro::testing {

/// US English, the locale the golden files are written in.
QLocale usEnglish();

/// The English labels, as the translation tables give them in English.
MinutesExportLabels englishLabels();

/// A small finished meeting with summary, two topics, decisions, tasks, notes and a translated
/// transcript, kept in memory (no store); its times read in Europe/Madrid.
std::shared_ptr<Meeting> fixtureMeeting();

/// The contents of a golden file under tests/data. With TESSARO_UPDATE_GOLDEN_FILES set, writes
/// `actual` there first, so that a deliberate change of output is one run away.
QByteArray goldenFile(const QString& name, const QByteArray& actual);

/// Sets the process's time zone while it lives, then puts the previous one back.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone);
    ~TimeZoneGuard();
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

} // namespace tessaro::testing
