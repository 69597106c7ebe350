/*
 * Turns RTF bytes into an HTML document, the plain text and the list of link targets in one
 * forward pass. Run cuts the bytes into braces, control words, escapes and text, and hands the
 * words to ControlWord, which changes the state of the current group. Text passes through AddText,
 * gathers into runs of one format and link, and is written out by FlushRun and EndParagraph. An
 * opening brace saves the group state and a closing one restores it, while the run and paragraph
 * buffers carry on across groups.
 */
#include "playback/core/uRtfReader.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// AddText starts a new run where two of these differ. A new field joins that comparison by itself,
// but shows only once RunStyle writes it.
struct TCharFmt
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int HalfPoints = 24; // RTF's default size: 12 pt
    int Color = 0;       // index into the colour table; 0 is the automatic colour
    bool operator==(const TCharFmt &) const = default;
};

// Decides what becomes of the text in a group: dText is shown, dFldInst is collected as a field
// instruction, and the others show nothing. Nested groups inherit the value through the copy made
// in Run.
enum TDest { dText, dSkip, dColorTbl, dFldInst, dFontTbl };

// The state that ends with its group: Run pushes a copy at "{" and takes it back at "}". Anything
// that must outlive a group belongs in TRtfParser instead.
struct TGroup
{
    TCharFmt Fmt;
    TDest Dest = dText;
    int Uc = 1;              // fallback characters after each "\u"
    QString Align;           // "", "center", "right", "justify"
    int SpaceBefore = 0;     // twips
    int SpaceAfter = 0;
    int LeftIndent = 0;
    int FirstIndent = 0;
    int Font = 0;
    bool Bullet = false;     // inside the text of a list bullet ("\pntext", "\listtext")
    QString Link;            // inside the result of a HYPERLINK field
    int Field = -1;          // index of the field this group belongs to
};

// Destinations whose content is never shown.
bool IsSkippedDestination(const QString &aWord)
{
    static const QStringList skipped{
        QStringLiteral("fonttbl"),     QStringLiteral("stylesheet"),   QStringLiteral("info"),
        QStringLiteral("pict"),        QStringLiteral("header"),       QStringLiteral("headerl"),
        QStringLiteral("headerr"),     QStringLiteral("headerf"),      QStringLiteral("footer"),
        QStringLiteral("footerl"),     QStringLiteral("footerr"),      QStringLiteral("footerf"),
        QStringLiteral("listtable"),   QStringLiteral("listoverridetable"), QStringLiteral("revtbl"),
        QStringLiteral("rsidtbl"),     QStringLiteral("xmlnstbl"),     QStringLiteral("object"),
        QStringLiteral("nonshppict"),  QStringLiteral("themedata"),    QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"),   QStringLiteral("pgdsctbl"),
        QStringLiteral("filetbl"),     QStringLiteral("footnote"),     QStringLiteral("annotation"),
        QStringLiteral("generator"),   QStringLiteral("template"),     QStringLiteral("docvar"),
        QStringLiteral("userprops"),   QStringLiteral("bkmkstart"),    QStringLiteral("bkmkend"),
        QStringLiteral("fldtype"),     QStringLiteral("shpinst"),      QStringLiteral("mmathPr"),
    };
    return skipped.contains(aWord);
}

// The quoted form is tried first because only it can hold spaces. An instruction with a switch
// such as "\l" right after HYPERLINK matches neither pattern and gives an empty string, which
// leaves the field's result as ordinary text.
QString HyperlinkTarget(const QString &aInstruction)
{
    static const QRegularExpression quoted(QStringLiteral(R"re(HYPERLINK\s+"([^"]*)")re"));
    static const QRegularExpression bare(QStringLiteral(R"re(HYPERLINK\s+([^\s"\\]+))re"));
    QRegularExpressionMatch m = quoted.match(aInstruction);
    if (m.hasMatch())
        return m.captured(1).trimmed();
    m = bare.match(aInstruction);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Good for one Run: the output, colours and fields pile up in members that are not reset at its
// start.
class TRtfParser
{
public:
    explicit TRtfParser(const QByteArray &aData) : FData(aData), FDecoder("windows-1252") {}
    TRtfResult Run();

private:
    void ControlWord(const QString &aWord, bool aHasParam, int aParam);
    void ControlSymbol(char aSymbol);
    void AddText(const QString &aText);
    void AddByte(char aByte);
    void FlushRun();
    void EndParagraph();
    void LineBreak();
    QString RunStyle(const TCharFmt &aFmt) const;
    QString ParaStyle() const;
    bool SkipFallback();

    // A reference, not a copy, so the bytes must outlive the parser.
    const QByteArray &FData;
    QStringDecoder FDecoder;
    QList<TGroup> FStack;
    TGroup FState;
    bool FIgnorable = false;   // a "\*" waits for its destination word
    int FSkipChars = 0;        // fallback characters still to drop after "\u"
    QList<QString> FColors;    // "#rrggbb", or empty for the automatic colour
    int FRed = -1, FGreen = -1, FBlue = -1;
    QStringList FFieldInst;    // instruction text of each field met
    // Text not yet written as a span, with the format and link it began with. Spans already closed
    // are in FPara.
    QString FRunText;
    TCharFmt FRunFmt;
    QString FRunLink;
    QString FPara;             // HTML of the paragraph being built
    QList<int> FSymbolFonts;   // fonts with the symbol character set
    QString FPlainPara;
    QString FHtml;
    QStringList FPlain;
    QStringList FLinks;
    bool FParaOpen = false;
};

// Half-points are divided by 2.0 so that odd sizes survive: 23 gives 11.5pt. Colour 0, an index
// outside the table and an empty entry write no colour, so the view's own text colour applies.
QString TRtfParser::RunStyle(const TCharFmt &aFmt) const
{
    QString style = QStringLiteral("font-size:%1pt;").arg(aFmt.HalfPoints / 2.0);
    if (aFmt.Bold)
        style += QStringLiteral("font-weight:700;");
    if (aFmt.Italic)
        style += QStringLiteral("font-style:italic;");
    if (aFmt.Underline)
        style += QStringLiteral("text-decoration:underline;");
    if (aFmt.Color > 0 && aFmt.Color < FColors.size() && !FColors.at(aFmt.Color).isEmpty())
        style += QStringLiteral("color:%1;").arg(FColors.at(aFmt.Color));
    return style;
}

// A hanging indent keeps its negative first line: a left indent of 720 with a first indent of -360
// gives margin-left 36pt and text-indent -18pt. Only the left margin is held at 0 or above.
QString TRtfParser::ParaStyle() const
{
    // Twips to points: 20 twips make one point.
    return QStringLiteral("margin-top:%1pt;margin-bottom:%2pt;margin-left:%3pt;text-indent:%4pt;")
        .arg(FState.SpaceBefore / 20.0)
        .arg(FState.SpaceAfter / 20.0)
        .arg(qMax(0, FState.LeftIndent) / 20.0)
        .arg(FState.FirstIndent / 20.0);
}

// Closes the waiting run into FPara. It must run before anything else is added to FPara, or the
// text would come out after it.
void TRtfParser::FlushRun()
{
    if (FRunText.isEmpty())
        return;
    QString span = QStringLiteral("<span style=\"%1\">%2</span>").arg(RunStyle(FRunFmt), FRunText.toHtmlEscaped());
    // Link and span go in through one arg call. With chained calls, a percent escape in the link
    // such as "%1F" could be taken for a place marker and replaced by the span.
    if (!FRunLink.isEmpty())
        span = QStringLiteral("<a href=\"%1\">%2</a>").arg(FRunLink.toHtmlEscaped(), span);
    FPara += span;
    FRunText.clear();
}

// Formatting words only change FState; the run is split here, when text arrives under another
// format or link. Two groups with equal formatting therefore share one span, and a format switched
// on and off without text leaves no trace.
void TRtfParser::AddText(const QString &aText)
{
    if (FState.Dest == dFldInst) {
        if (FState.Field >= 0)
            FFieldInst[FState.Field] += aText;
        return;
    }
    if (FState.Dest != dText)
        return;
    // Needed because the text may still sit in FRunText while FPara is empty; Run checks this flag
    // at the end of the input.
    FParaOpen = true;
    if (FRunText.isEmpty() || !(FRunFmt == FState.Fmt) || FRunLink != FState.Link) {
        FlushRun();
        FRunFmt = FState.Fmt;
        FRunLink = FState.Link;
    }
    FRunText += aText;
    FPlainPara += aText;
}

void TRtfParser::AddByte(char aByte)
{
    // In a symbol font 0xB7 is the bullet.
    if (uchar(aByte) == 0xB7 && FSymbolFonts.contains(FState.Font)) {
        AddText(QString(QChar(0x2022)));
        return;
    }
    // The decoder is a member and keeps its state between calls, so a character whose bytes come
    // as separate escapes can be put together.
    AddText(FDecoder.decode(QByteArray(1, aByte)));
}

void TRtfParser::LineBreak()
{
    if (FState.Dest != dText)
        return;
    FlushRun();
    FParaOpen = true;
    FPara += QStringLiteral("<br/>");
    FPlainPara += u'\n';
}

// Writes the paragraph and empties its buffers, but leaves FState alone: alignment and indents go
// on into the next paragraph until "\pard" or another word changes them.
void TRtfParser::EndParagraph()
{
    if (FState.Dest != dText)
        return;
    FlushRun();
    // Paragraph properties are those in effect at the paragraph's end, as RTF defines them.
    const QString align = FState.Align;
    const QString paraStyle = ParaStyle();
    QString body = FPara;
    if (body.isEmpty()) // an empty line keeps the height of the current font
        body = QStringLiteral("<span style=\"%1\">&nbsp;</span>").arg(RunStyle(FState.Fmt));
    FHtml += QStringLiteral("<p style=\"%1white-space:pre-wrap;\"%2>%3</p>")
                 .arg(paraStyle, align.isEmpty() ? QString() : QStringLiteral(" align=\"%1\"").arg(align), body);
    // An empty paragraph adds an empty line too, so the plain text keeps one entry for each HTML
    // paragraph.
    FPlain << FPlainPara;
    FPara.clear();
    FPlainPara.clear();
    FParaOpen = false;
}

// True when a fallback character is dropped instead of being read.
bool TRtfParser::SkipFallback()
{
    if (FSkipChars <= 0)
        return false;
    --FSkipChars;
    return true;
}

void TRtfParser::ControlSymbol(char aSymbol)
{
    // Tested before the fallback count, so the star itself never uses up a fallback character.
    if (aSymbol == '*') {
        FIgnorable = true;
        return;
    }
    if (SkipFallback())
        return;
    switch (aSymbol) {
    case '\\': AddText(QStringLiteral("\\")); break;
    case '{': AddText(QStringLiteral("{")); break;
    case '}': AddText(QStringLiteral("}")); break;
    case '~': AddText(QString(QChar(0x00A0))); break;
    case '_': AddText(QString(QChar(0x2011))); break;
    case '\r':
    case '\n': EndParagraph(); break;
    default: break; // "\-" (optional hyphen), "\:" and the like show nothing
    }
}

// Works as a chain of tests in which the order matters: words that open a destination come first,
// then those read inside the font and colour tables, then formatting and symbols. Each handled
// word returns at once.
void TRtfParser::ControlWord(const QString &aWord, bool aHasParam, int aParam)
{
    // Read and cleared here, so "\*" affects just the word that follows it.
    const bool ignorable = FIgnorable;
    FIgnorable = false;
    if (FSkipChars > 0 && aWord != QLatin1String("u")) {
        --FSkipChars;
        return;
    }
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool on = !aHasParam || aParam != 0;

    // Destinations.
    if (aWord == QLatin1String("colortbl")) {
        FState.Dest = dColorTbl;
        FColors.clear();
        FRed = FGreen = FBlue = -1;
        return;
    }
    // Gives the field its own slot for instruction text. The groups nested in it inherit the
    // index, which is how the result finds its instruction; a field inside another gets its own
    // index until its group closes.
    if (aWord == QLatin1String("field")) {
        FFieldInst << QString();
        FState.Field = int(FFieldInst.size()) - 1;
        return;
    }
    // Has to be tested before the ignorable check below, since the word is usually written as
    // "\*\fldinst" and would be skipped there. Inside skipped content it stays skipped.
    if (aWord == QLatin1String("fldinst")) {
        FState.Dest = FState.Dest == dSkip ? dSkip : dFldInst;
        return;
    }
    if (aWord == QLatin1String("fldrslt")) {
        if (FState.Dest != dSkip) {
            FState.Dest = dText;
            if (FState.Field >= 0) {
                // The target is looked up at this moment, so the instruction must have been read
                // before the result. The link then holds for the result's group and those nested
                // in it.
                const QString target = HyperlinkTarget(FFieldInst.at(FState.Field));
                if (!target.isEmpty()) {
                    FState.Link = target;
                    FLinks << target;
                }
            }
        }
        return;
    }
    if (aWord == QLatin1String("fonttbl")) {
        FState.Dest = dFontTbl;
        return;
    }
    // Font names are dropped as text; only the numbers of fonts with character set 2 are kept, for
    // AddByte. The "\f" of an entry must come before its "\fcharset", because the number is taken
    // from FState.Font.
    if (FState.Dest == dFontTbl) {
        if (aWord == QLatin1String("f"))
            FState.Font = aParam;
        else if (aWord == QLatin1String("fcharset") && aParam == 2 && !FSymbolFonts.contains(FState.Font))
            FSymbolFonts << FState.Font;
        else if (ignorable || IsSkippedDestination(aWord))
            FState.Dest = dSkip;
        return;
    }
    if (aWord == QLatin1String("pntext") || aWord == QLatin1String("listtext")) {
        // The destination does not change, so the bullet's text is shown like any other.
        FState.Bullet = true;
        return;
    }
    // Reached only by words not handled above. A starred word that has no case of its own
    // therefore hides its whole group.
    if (IsSkippedDestination(aWord) || ignorable) {
        FState.Dest = dSkip;
        return;
    }

    // The components wait in the three members until Run meets the ";" that ends the entry.
    if (FState.Dest == dColorTbl) {
        if (aWord == QLatin1String("red"))
            FRed = aParam;
        else if (aWord == QLatin1String("green"))
            FGreen = aParam;
        else if (aWord == QLatin1String("blue"))
            FBlue = aParam;
        return;
    }

    // Document settings.
    if (aWord == QLatin1String("ansicpg") && aHasParam) {
        QStringDecoder decoder(QStringLiteral("windows-%1").arg(aParam).toLatin1().constData());
        // An unknown code page keeps the decoder in use, so the text is still decoded.
        if (decoder.isValid())
            FDecoder = std::move(decoder);
        return;
    }
    if (aWord == QLatin1String("uc")) {
        FState.Uc = aHasParam ? qMax(0, aParam) : 1;
        return;
    }
    if (aWord == QLatin1String("u") && aHasParam) {
        const int code = aParam < 0 ? aParam + 65536 : aParam;
        AddText(QString(QChar(char16_t(code))));
        FSkipChars = FState.Uc;
        return;
    }

    // Paragraphs.
    if (aWord == QLatin1String("par") || aWord == QLatin1String("sect") || aWord == QLatin1String("page") ||
        aWord == QLatin1String("row")) {
        // A table row becomes one paragraph, its cells separated by the tabs that "\cell" adds
        // below.
        EndParagraph();
        return;
    }
    if (aWord == QLatin1String("line")) {
        LineBreak();
        return;
    }
    // Resets the paragraph properties only; bold, size and colour stay until "\plain" or their own
    // words change them.
    if (aWord == QLatin1String("pard")) {
        FState.Align.clear();
        FState.SpaceBefore = FState.SpaceAfter = FState.LeftIndent = FState.FirstIndent = 0;
        return;
    }
    // The bounds keep damaged values from pushing text out of view: 2000 twips are 100pt, 20000
    // are 1000pt. A word without a number counts as 0.
    if (aWord == QLatin1String("sb")) { FState.SpaceBefore = qBound(0, aParam, 2000); return; }
    if (aWord == QLatin1String("sa")) { FState.SpaceAfter = qBound(0, aParam, 2000); return; }
    if (aWord == QLatin1String("li")) { FState.LeftIndent = qBound(-20000, aParam, 20000); return; }
    if (aWord == QLatin1String("fi")) { FState.FirstIndent = qBound(-20000, aParam, 20000); return; }
    if (aWord == QLatin1String("f")) { FState.Font = aParam; return; }
    if (aWord == QLatin1String("ql")) { FState.Align.clear(); return; }
    if (aWord == QLatin1String("qc")) { FState.Align = QStringLiteral("center"); return; }
    if (aWord == QLatin1String("qr")) { FState.Align = QStringLiteral("right"); return; }
    if (aWord == QLatin1String("qj")) { FState.Align = QStringLiteral("justify"); return; }

    // Characters.
    if (aWord == QLatin1String("plain")) { FState.Fmt = TCharFmt(); return; }
    if (aWord == QLatin1String("b")) { FState.Fmt.Bold = on; return; }
    if (aWord == QLatin1String("i")) { FState.Fmt.Italic = on; return; }
    if (aWord == QLatin1String("ulnone")) { FState.Fmt.Underline = false; return; }
    if (aWord == QLatin1String("ul") || aWord == QLatin1String("uld") || aWord == QLatin1String("uldb") ||
        aWord == QLatin1String("ulw") || aWord == QLatin1String("ulwave") || aWord == QLatin1String("ulth")) {
        FState.Fmt.Underline = on;
        return;
    }
    if (aWord == QLatin1String("fs") && aHasParam && aParam > 0) { FState.Fmt.HalfPoints = aParam; return; }
    if (aWord == QLatin1String("cf")) { FState.Fmt.Color = aHasParam ? aParam : 0; return; }

    // Symbols.
    static const QList<QPair<QString, char16_t>> symbols{
        {QStringLiteral("tab"), u'\t'},         {QStringLiteral("emdash"), 0x2014},
        {QStringLiteral("endash"), 0x2013},     {QStringLiteral("lquote"), 0x2018},
        {QStringLiteral("rquote"), 0x2019},     {QStringLiteral("ldblquote"), 0x201C},
        {QStringLiteral("rdblquote"), 0x201D},  {QStringLiteral("bullet"), 0x2022},
        {QStringLiteral("emspace"), 0x2003},    {QStringLiteral("enspace"), 0x2002},
        {QStringLiteral("cell"), u'\t'},
    };
    // Must come before the symbol table, which would give a real tab and set the text far from its
    // bullet.
    if (aWord == QLatin1String("tab") && FState.Bullet) {
        AddText(QStringLiteral(" "));
        return;
    }
    for (const auto &symbol : symbols)
        if (aWord == symbol.first) {
            AddText(QString(QChar(symbol.second)));
            return;
        }
    // Any other word changes nothing that is shown.
}

// Each turn of the loop consumes at least one byte, so damaged input still ends. Groups left open
// at the end are accepted, and what was read so far is returned with Ok set.
TRtfResult TRtfParser::Run()
{
    TRtfResult result;
    if (!FData.startsWith("{\\rtf"))
        return result;
    const int n = int(FData.size());
    int i = 0;
    while (i < n) {
        const char c = FData.at(i);
        if (c == '{') {
            // Only a copy is pushed; the new group starts with everything its parent had.
            FStack << FState;
            FSkipChars = 0;
            ++i;
        } else if (c == '}') {
            // Writes the link text out as its field closes. Otherwise two neighbouring fields with
            // the same target would merge into one link.
            if (FState.Link != (FStack.isEmpty() ? QString() : FStack.last().Link))
                FlushRun();
            // An extra "}" finds the stack empty and leaves the state as it is.
            if (!FStack.isEmpty())
                FState = FStack.takeLast();
            // Fallback characters never reach past the end of a group, so a short fallback cannot
            // eat the text after it.
            FSkipChars = 0;
            FIgnorable = false;
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i >= n)
                break;
            const char d = FData.at(i);
            if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                int start = i;
                while (i < n && ((FData.at(i) >= 'a' && FData.at(i) <= 'z') || (FData.at(i) >= 'A' && FData.at(i) <= 'Z')))
                    ++i;
                const QString word = QString::fromLatin1(FData.mid(start, i - start));
                bool hasParam = false;
                int param = 0;
                bool negative = false;
                if (i < n && FData.at(i) == '-') {
                    negative = true;
                    ++i;
                }
                qint64 value = 0;
                while (i < n && FData.at(i) >= '0' && FData.at(i) <= '9') {
                    hasParam = true;
                    // Further digits are consumed but ignored. The largest result is 999999999,
                    // which fits an int with either sign.
                    if (value < 100000000)
                        value = value * 10 + (FData.at(i) - '0');
                    ++i;
                }
                param = int(negative ? -value : value);
                if (i < n && FData.at(i) == ' ')
                    ++i; // the delimiter belongs to the word
                // The bytes are jumped over unread, because they may contain braces and
                // backslashes that would upset the group stack.
                if (word == QLatin1String("bin") && hasParam) {
                    i += qMax(0, param); // binary data is never shown
                    continue;
                }
                ControlWord(word, hasParam, param);
            } else if (d == '\'') {
                // Both hex digits must be there; an escape cut off by the end of the data ends the
                // loop.
                if (i + 2 < n) {
                    bool ok = false;
                    const int byte = FData.mid(i + 1, 2).toInt(&ok, 16);
                    i += 3;
                    // The whole escape counts as one fallback character; one with invalid digits
                    // shows nothing and leaves the count alone.
                    if (ok && !SkipFallback()) {
                        if (FState.Dest == dText || FState.Dest == dFldInst)
                            AddByte(char(byte));
                    }
                } else {
                    i = n;
                }
            } else {
                ControlSymbol(d);
                ++i;
            }
        } else if (c == '\r' || c == '\n') {
            // Line ends in the source only wrap the file; visible breaks come from control words
            // or an escaped line end.
            ++i;
        } else {
            int start = i;
            while (i < n && FData.at(i) != '{' && FData.at(i) != '}' && FData.at(i) != '\\' && FData.at(i) != '\r' &&
                   FData.at(i) != '\n')
                ++i;
            QByteArray chunk = FData.mid(start, i - start);
            if (FState.Dest == dColorTbl) {
                for (char ch : chunk)
                    if (ch == ';') {
                        // An entry without components is the automatic colour, so the usual
                        // leading ";" fills index 0 and "\cf1" finds the first real colour. Red
                        // 255, green 0 and blue 0 give "#ff0000"; a single missing component
                        // counts as 0.
                        FColors << ((FRed < 0 && FGreen < 0 && FBlue < 0)
                                        ? QString()
                                        : QStringLiteral("#%1%2%3")
                                              .arg(qBound(0, FRed, 255), 2, 16, QLatin1Char('0'))
                                              .arg(qBound(0, FGreen, 255), 2, 16, QLatin1Char('0'))
                                              .arg(qBound(0, FBlue, 255), 2, 16, QLatin1Char('0')));
                        FRed = FGreen = FBlue = -1;
                    }
                continue;
            }
            while (FSkipChars > 0 && !chunk.isEmpty()) {
                chunk.remove(0, 1);
                --FSkipChars;
            }
            if (!chunk.isEmpty() && (FState.Dest == dText || FState.Dest == dFldInst))
                AddText(FDecoder.decode(chunk));
        }
    }
    // Saves a last paragraph that has no "\par" after it. When the text does end with one, both
    // tests fail and no extra empty paragraph appears.
    if (FParaOpen || !FPara.isEmpty())
        EndParagraph();
    result.Ok = true;
    result.Html = QStringLiteral("<html><head><meta charset=\"utf-8\"/></head><body>") + FHtml +
                  QStringLiteral("</body></html>");
    result.PlainText = FPlain.join(u'\n');
    result.Links = FLinks;
    return result;
}

} // namespace

TRtfResult ReadRtf(const QByteArray &aRtf)
{
    TRtfParser parser(aRtf);
    return parser.Run();
}

TRtfResult ReadRtfFile(const QString &aFileName)
{
    // Opened without text mode, so line ends are not translated and the byte counts of "\bin" stay
    // right.
    QFile file(aFileName);
    if (aFileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return TRtfResult();
    return ReadRtf(file.readAll());
}
