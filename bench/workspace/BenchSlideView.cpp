// The slide view's cost of a 24-megapixel photograph (6000x4000 JPEG):
//   BM_DecodeAtWindowSize  the worker's decode, scaled to a 1280x800 window;
//   BM_DecodeFull          a plain full decode, what a window decoding itself would pay;
//   BM_PaintShownPicture   what the window's thread does per picture: paint the decoded image.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/workspace/BenchSlideView
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include "workspace/ufrmSlideView.h"

namespace {
QString BigPhoto()
{
    static QTemporaryDir dir;
    static QString file;
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("photo.jpg"));
        QImage image(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 400; ++i)
            painter.fillRect((i * 97) % 6000, (i * 61) % 4000, 120, 80, QColor::fromHsv((i * 7) % 360, 200, 220));
        painter.end();
        image.save(file, "JPG", 90);
    }
    return file;
}

void BM_DecodeAtWindowSize(benchmark::State &aState)
{
    const QString file = BigPhoto();
    for (auto _ : aState) {
        QImage image = DecodeSlidePicture(file, QSize(1280, 800));
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_DecodeAtWindowSize)->Unit(benchmark::kMillisecond);

void BM_DecodeFull(benchmark::State &aState)
{
    const QString file = BigPhoto();
    for (auto _ : aState) {
        QImage image = QImageReader(file).read();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_DecodeFull)->Unit(benchmark::kMillisecond);

void BM_PaintShownPicture(benchmark::State &aState)
{
    const QImage decoded = DecodeSlidePicture(BigPhoto(), QSize(1280, 800));
    TSlidePicture view;
    view.resize(1280, 800);
    view.SetImage(decoded);
    QPixmap target(view.size());
    for (auto _ : aState) {
        view.render(&target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_PaintShownPicture)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
