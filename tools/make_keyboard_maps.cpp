// Draws the keyboard-map pictures of the Greek and Hebrew legacy fonts: each key of the keyboard
// with its Latin label and the letters the key gives in the font (shifted and unshifted).
//
// Build and run from the repository root, after a build has generated the fonts:
//   g++ -std=c++20 -fPIC tools/make_keyboard_maps.cpp -o /tmp/make_keyboard_maps \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_keyboard_maps build/app/fonts sample/tools src/library/claviers
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

const char* const kRows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'", "zxcvbnm,./"};
const char* const kShifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"", "ZXCVBNM<>?"};

QImage drawMap(const QString& family, int size) {
    QImage img(394, 268, QImage::Format_RGB32);
    img.fill(QColor(200, 200, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int key = 28, gap = 2, top = 8;
    QFont latin(QStringLiteral("DejaVu Sans"));
    latin.setPixelSize(8);
    QFont legacy(family);
    legacy.setPixelSize(size);
    for (int r = 0; r < 4; ++r) {
        const int left = 6 + r * 10;
        const int count = int(strlen(kRows[r]));
        for (int i = 0; i < count; ++i) {
            const QRect k(left + i * (key + gap), top + r * (key * 2 + gap + 4), key, key * 2);
            p.setPen(QColor(90, 90, 90));
            p.setBrush(QColor(235, 235, 235));
            p.drawRoundedRect(k, 3, 3);
            p.setPen(Qt::black);
            p.setFont(latin);
            p.drawText(k.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       QString(QChar(kShifted[r][i])) + QString(QChar(kRows[r][i])));
            p.setFont(legacy);
            p.drawText(QRect(k.left(), k.top() + 10, key, key - 6), Qt::AlignCenter,
                       QString(QChar(kShifted[r][i])));
            p.drawText(QRect(k.left(), k.top() + key, key, key - 4), Qt::AlignCenter,
                       QString(QChar(kRows[r][i])));
        }
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_keyboard_maps FONTS_DIR OUT_DIR [STORED_DIR]\n");
        return 2;
    }
    const QString fonts = QString::fromLocal8Bit(argv[1]);
    QFontDatabase::addApplicationFont(fonts + QStringLiteral("/Bwgrkn.ttf"));
    QFontDatabase::addApplicationFont(fonts + QStringLiteral("/Bwhebb.ttf"));
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QImage greek = drawMap(QStringLiteral("Bwgrkn"), 16);
    const QImage hebrew = drawMap(QStringLiteral("Bwhebb"), 18);
    bool ok = greek.save(out + QStringLiteral("/grfontmap.jpg"), "JPG", 90) &&
              hebrew.save(out + QStringLiteral("/hebfontmap.jpg"), "JPG", 90);
    if (argc > 3)
        ok = ok && greek.save(QString::fromLocal8Bit(argv[3]) + QStringLiteral("/grfontmap.jpg"), "JPG", 90);
    return ok ? 0 : 1;
}
