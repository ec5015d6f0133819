#include "recording/tests/MediaFixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QDataStream>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

std::optional<DecodedAudio> decodeAudio(const QString& path)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    std::optional<DecodedAudio> result;
    const AVCodec* codec = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const int index = avformat_find_stream_info(format, nullptr) >= 0
        ? av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0)
        : -1;
    if (index >= 0 && codec) {
        decoder = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoder, format->streams[index]->codecpar);
        if (avcodec_open2(decoder, codec, nullptr) >= 0) {
            qint64 samples = 0;
            const auto drain = [&] {
                while (avcodec_receive_frame(decoder, frame) >= 0) {
                    samples += frame->nb_samples;
                    av_frame_unref(frame);
                }
            };
            while (av_read_frame(format, packet) >= 0) {
                if (packet->stream_index == index)
                    avcodec_send_packet(decoder, packet);
                av_packet_unref(packet);
                drain();
            }
            avcodec_send_packet(decoder, nullptr);
            drain();
            result = DecodedAudio{QString::fromLatin1(codec->name), decoder->sample_rate,
                                  decoder->ch_layout.nb_channels, double(samples) / decoder->sample_rate};
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return result;
}

MediaFixtures::MediaFixtures() = default;

bool MediaFixtures::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     process.errorString().toLocal8Bit().constData());
        std::fprintf(stderr, "%s\n", process.readAll().constData());
        return false;
    }
    return true;
}

QString MediaFixtures::ffmpeg(const QString& name, const QStringList& arguments)
{
    const QString output = path(name);
    if (!QFile::exists(output))
        run(u"ffmpeg"_s, QStringList{u"-nostdin"_s, u"-y"_s, u"-loglevel"_s, u"error"_s} + arguments + QStringList{output});
    return output;
}

QString MediaFixtures::speechWav()
{
    const QString output = path(u"speech.wav"_s);
    if (!QFile::exists(output))
        run(u"espeak-ng"_s, {u"-w"_s, output,
                             u"Good morning everyone. Today we review the budget and agree on the next steps."_s});
    return output;
}

QString MediaFixtures::speechMp3()
{
    return ffmpeg(u"speech.mp3"_s, {u"-i"_s, speechWav(), u"-c:a"_s, u"libmp3lame"_s});
}

QString MediaFixtures::speechOpus()
{
    return ffmpeg(u"speech.opus"_s, {u"-i"_s, speechWav(), u"-c:a"_s, u"libopus"_s, u"-f"_s, u"ogg"_s});
}

QString MediaFixtures::videoWithSpeech()
{
    return ffmpeg(u"video-with-speech.mp4"_s,
                  {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=size=160x120:rate=10"_s, u"-i"_s, speechWav(),
                   u"-shortest"_s, u"-c:v"_s, u"mpeg4"_s, u"-c:a"_s, u"aac"_s});
}

QString MediaFixtures::videoWithoutSound()
{
    return ffmpeg(u"video-without-sound.mp4"_s,
                  {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=duration=2:size=160x120:rate=10"_s, u"-c:v"_s,
                   u"mpeg4"_s, u"-an"_s});
}

QString MediaFixtures::sineWav(double seconds, int sampleRate, int channels)
{
    const QString duration = QString::number(seconds);
    const QString output = path(u"sine-%1s-%2hz-%3ch.wav"_s.arg(duration).arg(sampleRate).arg(channels));
    if (!QFile::exists(output))
        run(u"sox"_s, {u"-n"_s, u"-r"_s, QString::number(sampleRate), u"-c"_s, QString::number(channels), output,
                       u"synth"_s, duration, u"sine"_s, u"440"_s});
    return output;
}

QString MediaFixtures::noFramesWav()
{
    const QString output = path(u"no-frames.wav"_s);
    QFile file(output);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        // RIFF header of 16-bit mono PCM at 16 kHz whose data chunk is empty.
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(16000) << quint32(32000) << quint16(2)
            << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(0);
    }
    return output;
}

QString MediaFixtures::notMedia()
{
    const QString output = path(u"minutes.mp3"_s);
    QFile file(output);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write("These are the minutes of the meeting, typed as plain text.\n");
    return output;
}

QString MediaFixtures::speechWithCreationTime(const QString& isoTime)
{
    return ffmpeg(u"dated-%1.m4a"_s.arg(QString(isoTime).remove(u':')),
                  {u"-i"_s, speechWav(), u"-c:a"_s, u"aac"_s, u"-metadata"_s, u"creation_time="_s + isoTime});
}

QString MediaFixtures::speechNamed(const QString& fileName)
{
    const QString output = path(fileName);
    if (!QFile::exists(output))
        QFile::copy(speechWav(), output);
    return output;
}

QString MediaFixtures::longSpeechWav(int minutes)
{
    return ffmpeg(u"speech-%1min.wav"_s.arg(minutes),
                  {u"-stream_loop"_s, u"-1"_s, u"-i"_s, speechWav(), u"-t"_s, QString::number(minutes * 60), u"-ar"_s,
                   u"48000"_s});
}

} // namespace tessaro::testing
