#pragma once

#include "export/MinutesDocument.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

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

/// A writer's test in US English, with the smallest document a writer takes.
class UsEnglishWriterTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(usEnglish()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    /// "Sync", 4 March 2026 at 08:00 UTC, and nothing else.
    static MinutesDocument titleAndDate();
};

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
