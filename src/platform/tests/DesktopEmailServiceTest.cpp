#include "platform/EmailService.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

/// A PATH holding stand-ins of the desktop's mail tools: `xdg-mime` answers with the configured
/// handler and `xdg-email` writes the arguments it was given, NUL-separated, to a file.
class DesktopEmailServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bin.isValid());
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", m_bin.path().toUtf8());
    }
    void TearDown() override { qputenv("PATH", m_savedPath); }

    void installMailTools(const QString& handler)
    {
        writeScript(u"xdg-mime"_s, u"#!/bin/sh\necho '%1'\n"_s.arg(handler));
        writeScript(u"xdg-email"_s, u"#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1.part'\n/bin/mv '%1.part' '%1'\n"_s.arg(argumentsFile()));
    }

    void removeMailTools()
    {
        QFile::remove(m_bin.filePath(u"xdg-mime"_s));
        QFile::remove(m_bin.filePath(u"xdg-email"_s));
    }

    QString argumentsFile() const { return m_bin.filePath(u"arguments"_s); }

    /// The arguments xdg-email received; empty when it never ran.
    QStringList receivedArguments() const
    {
        QDeadlineTimer deadline(10'000);
        while (!QFile::exists(argumentsFile()) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
        arguments.removeLast(); // after the last NUL
        return arguments;
    }

private:
    void writeScript(const QString& name, const QString& text)
    {
        QFile file(m_bin.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_bin;
    QByteArray m_savedPath;
};

TEST_F(DesktopEmailServiceTest, HandsEveryFieldToXdgEmailAsItsOwnArgument)
{
    // Given a mail program and texts a shell would misread
    installMailTools(u"thunderbird.desktop"_s);
    const QString subject = u"Minutes — \"Q3\"; $(touch pwned) `id`"_s;
    const QString body = u"Line one\nLine two & 'three'"_s;

    // When a message with two files is composed for two people
    const auto result = makeDesktopEmailService()->compose({u"ana@example.com"_s, u"bo@example.org"_s}, subject, body,
                                                           {u"/tmp/a b.pdf"_s, u"/tmp/c.docx"_s});

    // Then xdg-email gets each text untouched, the files in order and the addresses last
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(receivedArguments(),
              (QStringList{u"--utf8"_s, u"--subject"_s, subject, u"--body"_s, body, u"--attach"_s, u"/tmp/a b.pdf"_s,
                           u"--attach"_s, u"/tmp/c.docx"_s, u"ana@example.com"_s, u"bo@example.org"_s}));
}

TEST_F(DesktopEmailServiceTest, LeavesOutAddressesThatCouldReadAsOptionsOrFields)
{
    installMailTools(u"thunderbird.desktop"_s);

    const auto result = makeDesktopEmailService()->compose(
        {u"--cc@example.com"_s, u"eve@example.com?bcc=x@y.z"_s, u"ana@example.com"_s}, u"S"_s, u"B"_s, {});

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(receivedArguments(), (QStringList{u"--utf8"_s, u"--subject"_s, u"S"_s, u"--body"_s, u"B"_s,
                                                u"ana@example.com"_s}));
}

TEST_F(DesktopEmailServiceTest, WithoutRecipientsStillOpensTheMessage)
{
    installMailTools(u"thunderbird.desktop"_s);

    ASSERT_TRUE(makeDesktopEmailService()->compose({}, u"S"_s, u"B"_s, {}).has_value());
    EXPECT_EQ(receivedArguments(), (QStringList{u"--utf8"_s, u"--subject"_s, u"S"_s, u"--body"_s, u"B"_s}));
}

TEST_F(DesktopEmailServiceTest, ReportsNoMailClientWhenNothingHandlesMailLinks)
{
    const struct {
        const char* name;
        bool tools;
        QStringList attachments;
    } cases[] = {
        {"no handler configured", true, {u"/tmp/minutes.pdf"_s}},
        {"no mail tools, files to attach", false, {u"/tmp/minutes.pdf"_s}},
        {"no mail tools, no opener of links", false, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.tools)
            installMailTools({});
        else
            removeMailTools();

        const auto result = makeDesktopEmailService()->compose({u"ana@example.com"_s}, u"S"_s, u"B"_s, test.attachments);

        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), EmailError::noMailClient);
        EXPECT_FALSE(QFile::exists(argumentsFile()));
    }
}

TEST(EmailErrorTest, NoMailClientTellsTheUserThePDFWasKept)
{
    EXPECT_EQ(message(EmailError::noMailClient),
              u"No email client is configured. The PDF was saved so you can share it another way."_s);
}

} // namespace
} // namespace tessaro::testing
