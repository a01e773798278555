#pragma once
#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The English dictionaries window: a word looked up in one of nine English Bible dictionaries.
class FrmDictionnaires : public Form {
public:
    FrmDictionnaires();

    TextBox* txtRecherche = nullptr;
    CommandButton* btnRechercher = nullptr;
    CommandButton* btnQuitter = nullptr;
    ComboBox* cboEncyclo = nullptr;
    Label* Label2 = nullptr;
    RichTextBox* txtResultat = nullptr;
    // Hidden; callers set optEaston or optSmith, nothing reads them.
    OptionButton* optEaston = nullptr;
    OptionButton* optHitch = nullptr;
    OptionButton* optSmith = nullptr;
    OptionButton* optEncyclopaedia = nullptr;
    OptionButton* optKJVD = nullptr;
    OptionButton* optCBC = nullptr;
    Label* Label1 = nullptr;
    Label* lblCBC = nullptr;

    void Form_Load() override;
    // Public: looks the word box's text up in the dictionary the list names.
    void btnRechercher_Click();
    void txtRecherche_KeyUp(int keyCode, int shift);
    void txtResultat_DblClick();
    void txtResultat_MouseDown(int button, int shift, int x, int y);
    void btnQuitter_Click();

private:
    void handBack(const QString& taken);
    void searchInWindow(const QString& file, const QString& term);
};

inline FormHandle<FrmDictionnaires> frmDictionnaires;

// The nine dictionaries of the list, in list order.
const QStringList& englishDictionaryNames();

// The term the in-window search looks for: the dictionary's rule applied to the typed term
// ("Easton": aaron -> Aaron; "Smith": first letter up; "ISBE": capitals; others as typed).
QString inWindowSearchTerm(const QString& dictionary, const QString& term);

}  // namespace kestrin
