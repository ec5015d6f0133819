#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/LiveWaveformLayout.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using State = LiveWaveformLayout::State;

constexpr qreal W = 4;
constexpr qreal G = 4;
constexpr qreal H = 48;

TEST(LiveWaveformLayoutTest, LiveBars_MirrorTheNewestLevelsAroundTheCentre)
{
    // Given eleven levels, the newest 0.8, each older one 0.1 lower
    const QList<qreal> levels{0.0, 0.0, 0.1, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};

    // When the bars are laid out while recording
    const QList<QRectF> bars = LiveWaveformLayout::liveBars(levels, State::Recording, W, G, H);

    // Then the centre bar shows the newest level at full envelope, each step outward one older
    // level under a narrowing envelope, the same on both sides, each centred vertically
    ASSERT_EQ(bars.size(), 9);
    for (int k = -4; k <= 4; ++k) {
        const QRectF bar = bars.at(k + 4);
        const double envelope = 1.0 - 0.55 * std::abs(k) / 4.0;
        const double expected = std::max(W, envelope * H * levels.at(levels.size() - 1 - std::abs(k)));
        EXPECT_NEAR(bar.height(), expected, 1e-9) << "k " << k;
        EXPECT_DOUBLE_EQ(bar.x(), (W + G) * (k + 4));
        EXPECT_DOUBLE_EQ(bar.width(), W);
        EXPECT_NEAR(bar.center().y(), H / 2, 1e-9);
    }
    EXPECT_DOUBLE_EQ(bars.at(4).height(), 0.8 * H);
}

TEST(LiveWaveformLayoutTest, LiveBars_EdgeCases)
{
    struct Case {
        const char* name;
        QList<qreal> levels;
        State state;
        QList<qreal> heights; // left half and centre: k = -4 ... 0
    };
    const qreal dot = W;
    const QList<Case> cases{
        {"recording without levels draws dots", {}, State::Recording, {dot, dot, dot, dot, dot}},
        {"preparing ignores the levels", {1, 1, 1, 1, 1}, State::Preparing, {dot, dot, dot, dot, dot}},
        {"failed ignores the levels", {1, 1, 1, 1, 1}, State::Failed, {dot, dot, dot, dot, dot}},
        {"paused keeps showing the levels", {0.5}, State::Paused, {0.45 * H * 0.5, 0.5875 * H * 0.5, 0.725 * H * 0.5, 0.8625 * H * 0.5, H * 0.5}},
        {"above one is full height, below zero a dot", {-0.3, 1.7}, State::Recording, {dot, dot, dot, 0.8625 * H * 0 + dot, H}},
        {"fewer than five levels repeat the oldest outward", {0.2, 0.4}, State::Recording, {0.45 * H * 0.2, 0.5875 * H * 0.2, 0.725 * H * 0.2, 0.8625 * H * 0.2, H * 0.4}},
    };
    for (const Case& c : cases) {
        const QList<QRectF> bars = LiveWaveformLayout::liveBars(c.levels, c.state, W, G, H);
        ASSERT_EQ(bars.size(), 9) << c.name;
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(bars.at(i).height(), std::max(W, c.heights.at(i)), 1e-9) << c.name << " bar " << i;
            EXPECT_NEAR(bars.at(8 - i).height(), bars.at(i).height(), 1e-9) << c.name << " mirror " << i;
        }
    }
}

TEST(LiveWaveformLayoutTest, SettledGlyph_ThreeCentredLinesTheLastShorterWithTheDotBeside)
{
    // When the glyph is laid out
    const QList<QRectF> glyph = LiveWaveformLayout::settledGlyph(W, G, H);
    const QRectF dot = LiveWaveformLayout::settledDot(W, G, H);

    // Then its nine segments form three lines of three, W high, centred vertically
    ASSERT_EQ(glyph.size(), 9);
    const qreal segment = (7 * G + 6.25 * W) / 3;
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3;
        const qreal width = row == 2 ? 0.55 * segment : segment;
        EXPECT_NEAR(glyph.at(i).width(), width, 1e-9) << i;
        EXPECT_NEAR(glyph.at(i).height(), W, 1e-9) << i;
        EXPECT_NEAR(glyph.at(i).x(), (W / 2 + width) * (i % 3), 1e-9) << i;
        EXPECT_NEAR(glyph.at(i).y(), 3 * W * row + (H - 7 * W) / 2, 1e-9) << i;
    }
    const qreal boxWidth = 9 * W + 8 * G;
    // The first two lines leave G + 1.75 W free on the right
    EXPECT_NEAR(boxWidth - glyph.at(2).right(), G + 1.75 * W, 1e-9);
    // The lines are centred: as much free above the first as below the last
    EXPECT_NEAR(glyph.front().top(), H - glyph.back().bottom(), 1e-9);

    // And the dot, 1.75 W across, sits G + 0.875 W right of the last segment, on its centre line
    EXPECT_NEAR(dot.width(), 1.75 * W, 1e-9);
    EXPECT_NEAR(dot.center().x(), glyph.back().right() + G + 0.875 * W, 1e-9);
    EXPECT_NEAR(dot.center().y(), glyph.back().center().y(), 1e-9);
}

TEST(LiveWaveformLayoutTest, SpokenText_PerStateAndLevel)
{
    struct Case {
        const char* name;
        State state;
        double level;
        QString expected;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QList<Case> cases{
        {"preparing", State::Preparing, 0.7, u"Preparing…"_s},
        {"recording silence", State::Recording, 0.0, u"Silence"_s},
        {"just below the threshold", State::Recording, 0.04, u"Silence"_s},
        {"at the threshold", State::Recording, 0.05, u"5%"_s},
        {"a level", State::Recording, 0.42, u"42%"_s},
        {"above one keeps its value", State::Recording, 1.2, u"120%"_s},
        {"paused", State::Paused, 0.42, u"Paused"_s},
        {"settled", State::Settled, 0.42, QString()},
        {"failed gives the message", State::Failed, 0.42, u"The microphone was disconnected."_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiveWaveformLayout::spokenText(c.state, c.level, u"The microphone was disconnected."_s, english),
                  c.expected)
            << c.name;
}

TEST(LiveWaveformLayoutTest, SpokenLevel_TakenAtOnceThenAtMostOnceASecond)
{
    // Given nothing taken yet
    LiveWaveformLayout::SpokenLevel spoken;

    // Then the first level is taken at once, and later ones only a second after the last taken
    EXPECT_TRUE(spoken.offer(0.3, 5'000));
    EXPECT_DOUBLE_EQ(spoken.level, 0.3);
    EXPECT_FALSE(spoken.offer(0.9, 5'999));
    EXPECT_DOUBLE_EQ(spoken.level, 0.3);
    EXPECT_TRUE(spoken.offer(0.6, 6'000));
    EXPECT_DOUBLE_EQ(spoken.level, 0.6);
    EXPECT_FALSE(spoken.offer(0.1, 6'500));
    EXPECT_TRUE(spoken.offer(0.1, 7'100));
}

TEST(LiveWaveformLayoutTest, Layout_SwitchesToTheGlyphWhenSettledAndSpeaksTheState)
{
    // Given a completed layout while recording
    LiveWaveformLayout layout;
    layout.componentComplete();
    layout.setState(State::Recording);
    QSignalSpy bars(&layout, &LiveWaveformLayout::barsChanged);
    EXPECT_EQ(layout.spokenValue(), u"Silence"_s);

    // When a loud level arrives (the first change is spoken at once)
    layout.setLevels({0.9});

    // Then the centre bar grows and the level is spoken
    EXPECT_EQ(bars.count(), 1);
    EXPECT_DOUBLE_EQ(layout.bars().at(4).height(), 0.9 * 48);
    EXPECT_EQ(layout.spokenValue(), QLocale().toString(90) + QLocale().percent());

    // When the capture settles
    layout.setState(State::Settled);

    // Then the bars become the glyph and nothing is spoken
    EXPECT_EQ(layout.bars(), LiveWaveformLayout::settledGlyph(4, 4, 48));
    EXPECT_EQ(layout.spokenValue(), QString());
    EXPECT_DOUBLE_EQ(layout.boxWidth(), 9 * 4 + 8 * 4);
}

TEST(LiveWaveformLayoutTest, Layout_LevelsShownFirstAreNotSpoken)
{
    // Given a layout that receives its levels before it is complete (as when first shown)
    LiveWaveformLayout layout;
    layout.setState(State::Recording);
    layout.setLevels({0.8});
    layout.componentComplete();

    // Then the first value read out is silence, not the first levels
    EXPECT_EQ(layout.spokenValue(), u"Silence"_s);
}

TEST(LiveWaveformLayoutTest, WaveState_FollowsTheSessionPhase)
{
    using Phase = RecordingViewModel::Phase;
    const QList<std::pair<Phase, State>> cases{
        {Phase::idle, State::Preparing},    {Phase::starting, State::Preparing}, {Phase::recording, State::Recording},
        {Phase::paused, State::Paused},     {Phase::stopping, State::Settled},   {Phase::finished, State::Settled},
        {Phase::failed, State::Failed},
    };
    for (const auto& [phase, state] : cases)
        EXPECT_EQ(LiveRecordingScreenModel::waveStateFor(phase), state) << int(phase);
}

} // namespace
} // namespace tessaro
