// The verse analyser's word lists and gloss: any word list and any word go through the three
// analysis steps and the word finder without fault; a gloss keeps no digit and no ";", and a word
// found is the run of word characters around its index.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "fuzz_support.h"
#include "morphology_hebrew/automatos_steps.h"
#include "morphology_hebrew/frm_automatos.h"
#include "morphology_hebrew/rich_word_over.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::analyser {
namespace {

// The sample's dictionaries and code list; the word lists are written for each input.
struct Install {
    QTemporaryDir dir{scratchFolderTemplate()};
    Install() {
        const QString sample = QStringLiteral(KESTRIN_SAMPLE_DIR);
        for (const QString& file :
             {u"/modules/Strong/sgf.dat"_s, u"/modules/Strong/shf.dat"_s, u"/lex/Robinson.dat"_s}) {
            QDir().mkpath(QFileInfo(dir.path() + file).path());
            QFile::copy(sample + file, dir.path() + file);
        }
        for (const QString& folder : {u"/tools"_s, u"/modules/LXX"_s, u"/modules/WHM"_s})
            QDir().mkpath(dir.path() + folder);
    }
    void write(const QString& relative, const QByteArray& bytes) const {
        QFile f(dir.path() + relative);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    }
};

bool isWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
}

void checkGloss(const QString& gloss, const char* where) {
    for (QChar c : gloss)
        if (c == u';' || (c >= u'0' && c <= u'9'))
            fail("analyser", u"%1: '%2' left in the gloss \"%3\""_s.arg(QLatin1String(where), c, gloss));
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static Install install;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first line is the word, the rest the word list.
    const qsizetype nl = input.indexOf('\n');
    const QString word = cp1252::decode(nl < 0 ? input : input.left(nl)).remove(u'\r');
    const QByteArray list = nl < 0 ? QByteArray() : input.mid(nl + 1);
    const QString text = cp1252::decode(input);

    for (qsizetype i = -1; i <= text.size(); ++i) {
        const QString found = wordHoldingCharacter(text, i);
        const bool onWord = i >= 0 && i < text.size() && isWordCharacter(text[i]);
        if (found.isEmpty() == onWord) fail("analyser", u"word at %1 is \"%2\""_s.arg(i).arg(found));
        for (QChar c : found)
            if (!isWordCharacter(c)) fail("analyser", u"\"%1\" holds a character of no word"_s.arg(found));
    }
    checkGloss(automatosGloss(text), "gloss rule");

    QuietDialogs quiet;
    Dialogs* previousDialogs = &dialogs();
    setDialogs(&quiet);
    const QString previousFolder = installFolder();
    setInstallFolder(install.dir.path());

    const struct {
        const char16_t* version;
        const char16_t* livre;
        const char16_t* file;
        void (*step)(QString&);
    } steps[] = {
        {u"W/H & Strong", u"Jean", u"/tools/corrwh.txt", fctAutomatosWH},
        {u"BHS+", u"Genèse", u"/tools/temp2.txt", fctAutomatosBHS},
        {u"LXX", u"Genèse", u"/modules/LXX/temp.txt", fctAutomatosLXX},
    };
    for (const auto& s : steps) {
        frmBible->cboversion->setText(QString::fromUtf16(s.version));
        frmBible->cbolivre->setText(QString::fromUtf16(s.livre));
        FrmAutomatos& a = *frmAutomatos;
        install.write(QString::fromUtf16(s.file), list);
        a.lblResultat->setCaption(QString());
        QString mot = word;
        runStep([&] { s.step(mot); });
        checkGloss(a.lblResultat->Caption(), "step");
    }
    // "WHM": the word list gives the tool tip of the word under the pointer.
    frmBible->cboversion->setText(u"WHM"_s);
    install.write(u"/modules/WHM/temp2.txt"_s, list);
    frmAutomatos->RichTextBox1->setText(word);
    frmAutomatos->RichTextBox1_MouseMove(0, 0, 60.f, 60.f);

    setInstallFolder(previousFolder);
    setDialogs(previousDialogs);
    return 0;
}

}  // namespace kestrin::fuzz::analyser
