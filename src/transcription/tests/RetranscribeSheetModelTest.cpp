#include "transcription/tests/doubles/ScriptedLanguageSources.h"
#include "transcription/view/RetranscribeSheetModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

QStringList values(const LanguageOptionListModel& options)
{
    QStringList result;
    for (const auto& row : options.rows())
        result.append(row.isHeading ? u"# "_s + row.title : row.value);
    return result;
}

class RetranscribeSheetModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sources.speech = {u"es-ES"_s, u"es-MX"_s, u"fr-FR"_s};
        m_sources.dictation = {u"en-US"_s};
        m_sources.translation = {u"fi"_s};
        m_sources.modelLocales = {u"es-ES"_s, u"en-US"_s};
    }

    std::unique_ptr<RetranscribeSheetModel> open(const QString& initialSelection)
    {
        auto sheet = std::make_unique<RetranscribeSheetModel>(
            initialSelection, m_capabilities, [this](const std::optional<QString>& choice) { m_choices.append(choice); });
        QSignalSpy loaded(sheet.get(), &RetranscribeSheetModel::loaded);
        EXPECT_TRUE(loaded.wait(5000));
        return sheet;
    }

    testing::ScriptedLanguageSources m_sources;
    LanguageCapabilities m_capabilities{m_sources.sources()};
    QList<std::optional<QString>> m_choices;
};

TEST_F(RetranscribeSheetModelTest, Automatic_ConfirmsAutomaticAndCloses)
{
    // Given the sheet opened on automatic detection
    auto sheet = open(u"auto"_s);
    QSignalSpy closed(sheet.get(), &RetranscribeSheetModel::closeRequested);
    EXPECT_EQ(sheet->selection(), u"auto"_s);
    EXPECT_EQ(sheet->selectedIndex(), 0);

    // When confirmed
    sheet->confirm();

    // Then automatic detection is reported once and the sheet asks to close
    EXPECT_EQ(m_choices, (QList<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(RetranscribeSheetModelTest, Loaded_GroupsTheEnginesLocalesByTier)
{
    auto sheet = open(u"auto"_s);
    EXPECT_EQ(values(*sheet->options()),
              (QStringList{u"auto"_s, u"# Transcription and AI minutes"_s, u"en-US"_s, u"es-ES"_s,
                           u"# Transcription only"_s, u"fr-FR"_s, u"es-MX"_s}));
}

TEST_F(RetranscribeSheetModelTest, UnservedSelection_StaysListedAndIsConfirmedFixed)
{
    // Given a meeting in Finnish, which no engine here transcribes
    auto sheet = open(u"fi-FI"_s);

    // Then it is listed in the plain part, stays selected, and confirming passes it
    EXPECT_EQ(values(*sheet->options()).mid(0, 2), (QStringList{u"auto"_s, u"fi-FI"_s}));
    EXPECT_EQ(sheet->selection(), u"fi-FI"_s);
    EXPECT_EQ(sheet->selectedIndex(), 1);
    sheet->confirm();
    EXPECT_EQ(m_choices, (QList<std::optional<QString>>{u"fi-FI"_s}));
}

TEST_F(RetranscribeSheetModelTest, Choose_OnlyOfferedValues)
{
    auto sheet = open(u"auto"_s);
    QSignalSpy changed(sheet.get(), &RetranscribeSheetModel::selectionChanged);
    sheet->choose(u"de-DE"_s); // not offered
    sheet->choose(u""_s);      // a heading
    EXPECT_EQ(changed.count(), 0);
    sheet->choose(u"es-MX"_s);
    EXPECT_EQ(sheet->selection(), u"es-MX"_s);
    EXPECT_EQ(sheet->selectedIndex(), values(*sheet->options()).indexOf(u"es-MX"_s));

    // Cancelling reports nothing
    QSignalSpy closed(sheet.get(), &RetranscribeSheetModel::closeRequested);
    sheet->cancel();
    EXPECT_TRUE(m_choices.isEmpty());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(RetranscribeSheetModelTest, NoEngineLocales_KeepsTheCatalogueVariants)
{
    // Given engines that report no locales at all
    m_sources.speech.clear();
    m_sources.dictation.clear();

    auto sheet = open(u"auto"_s);

    // Then the 51 catalogue variants stay on offer, in the plain part (nothing transcribes them)
    EXPECT_EQ(sheet->options()->rowCount(), 52);
}

TEST_F(RetranscribeSheetModelTest, ModelUnavailable_NoCompleteSection)
{
    m_sources.modelAvailable = false;
    auto sheet = open(u"auto"_s);
    EXPECT_EQ(values(*sheet->options()),
              (QStringList{u"auto"_s, u"# Transcription only"_s, u"en-US"_s, u"fr-FR"_s, u"es-MX"_s, u"es-ES"_s}));
}

TEST_F(RetranscribeSheetModelTest, BeforeLoading_OffersTheCatalogueVariantsWithoutSections)
{
    RetranscribeSheetModel sheet(u"auto"_s, m_capabilities, {});
    EXPECT_EQ(sheet.options()->rowCount(), 52);
    for (const auto& row : sheet.options()->rows())
        EXPECT_FALSE(row.isHeading);
    QSignalSpy loaded(&sheet, &RetranscribeSheetModel::loaded);
    EXPECT_TRUE(loaded.wait(5000));
}

} // namespace
} // namespace tessaro
