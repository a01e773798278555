/*
 * Goes through the settings file on each call and holds no value between calls.
 */
#include "common/settings.h"

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"

namespace kestrin {

QString setting(const QString& name, const QString& defaultValue) {
    QString value = defaultValue;
    runStep([&] {
        const QString path = installPath(kSettingsFile);
        if (!fileExists(path)) return;
        // The file is read whole before the loop assigns anything, so a failed read leaves the
        // default.
        for (const QString& raw : readLines(path)) {
            const QString line = vb::Trim(raw);
            if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';')) continue;
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) continue;
            // Case matters in names; "a = b=c" gives "b=c", and "a =" gives an empty value, not
            // the default.
            if (vb::Trim(line.left(eq)) == name) value = vb::Trim(line.mid(eq + 1));
        }
    });
    return value;
}

}  // namespace kestrin
