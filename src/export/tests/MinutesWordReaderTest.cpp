#include "export/MinutesExport.h"
#include "export/tests/ExportFixtures.h"

#include "store/Meeting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

class MinutesWordReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(usEnglish());
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    /// Converts the file with LibreOffice, headless, with a profile of its own; the output path.
    QString convert(const QString& path, const QString& format, const QString& extension)
    {
        const QString office = QStandardPaths::findExecutable(u"soffice"_s);
        EXPECT_FALSE(office.isEmpty()) << "LibreOffice is missing: run scripts/install-deps";
        if (office.isEmpty())
            return {};
        const QString outFolder = m_folder.filePath(u"out"_s);
        QDir().mkpath(outFolder);
        QProcess process;
        process.start(office, {u"-env:UserInstallation="_s % QUrl::fromLocalFile(m_folder.filePath(u"profile"_s)).toString(),
                               u"--headless"_s, u"--convert-to"_s, format, u"--outdir"_s, outFolder, path});
        EXPECT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QDir(outFolder).filePath(QFileInfo(path).completeBaseName() % extension);
    }

    QTemporaryDir m_folder;
    TimeZoneGuard m_zone{"Europe/Madrid"};
};

TEST_F(MinutesWordReaderTest, WordFile_IsOpenedByLibreOfficeWithItsText)
{
    // Given the fixture meeting exported as a Word file
    const auto document = MinutesDocument::fromMeeting(*fixtureMeeting(), true);
    const QString path = m_folder.filePath(u"minutes.docx"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MinutesExport::docxPackage(document, englishLabels(), usEnglish()));
    file.close();

    // When LibreOffice converts it to PDF and to plain text
    const QString pdfPath = convert(path, u"pdf"_s, u".pdf"_s);
    const QString textPath = convert(path, u"txt:Text (encoded):UTF8"_s, u".txt"_s);

    // Then a PDF comes out, and the text holds every part of the document in order
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    QFile textFile(textPath);
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(textFile.readAll());
    qsizetype at = 0;
    for (const QString& expected :
         {u"Q3 plan & budget"_s, u"Date: March 4, 2026 at 9:00 AM"_s, u"Summary"_s, u"Press <draft>"_s,
          u"\u2610 Send the offer \u2014 Ana (due Jan 5, 2026)"_s, u"\u2611 Book the room"_s,
          u"[01:05] Ana: The budget is fine."_s, u"Transcript translated to Spanish"_s}) {
        const qsizetype found = text.indexOf(expected, at);
        EXPECT_GE(found, 0) << expected.toStdString() << " in\n" << text.toStdString();
        if (found >= 0)
            at = found + expected.size();
    }
}

} // namespace
} // namespace tessaro::testing
