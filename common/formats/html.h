#pragma once
// Anki keeps its fields as HTML; the suite's entries are plain lines.

#include <QString>
#include <QStringView>

namespace formats {

// The text a field shows, on one line: tags dropped (a line-breaking tag such
// as <br> or </div> leaves a space), the contents of <style> and <script>
// dropped, character references decoded, sound references ("[sound:a.mp3]")
// dropped since media is not imported, cloze markers ("{{c1::답::힌트}}")
// reduced to their answer, runs of white space made one space and the ends
// trimmed.
QString htmlToText(QStringView html);

}  // namespace formats
