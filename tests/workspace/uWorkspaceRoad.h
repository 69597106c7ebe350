// The workspace as the program builds it, for tests that walk a user's road: "ana" logged in,
// the full player on the fake engine, the real panels and options, scripted message boxes, and
// helpers that act only through widgets (clicks, double-clicks, keys) and read back through the
// models and the files.
#pragma once

#include <memory>
#include <tuple>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "playback/uPlayerControl.h"
#include "playback/ufrmPlayer.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "uWorkspaceTestUser.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosFiles.h"

// A mark taken as a user takes it in the mark editor of aWindow: the start and the end by
// double-clicking the time labels while the engine stands at aIni and at aFim, "Nova", the name
// (and the text), "Inserir".
inline void MarkByEditor(QWidget *aWindow, TFakeMediaEngine *aEngine, const QString &aName, qint32 aIni, qint32 aFim,
                         const QString &aText = QString())
{
    auto *start = aWindow->findChild<QLabel *>(QStringLiteral("lblTrackMarkInicio"));
    auto *end = aWindow->findChild<QLabel *>(QStringLiteral("lblTrackMarkFim"));
    auto *nova = aWindow->findChild<QAbstractButton *>(QStringLiteral("btnMarkNew"));
    auto *name = aWindow->findChild<QLineEdit *>(QStringLiteral("edtMarkName"));
    auto *text = aWindow->findChild<QPlainTextEdit *>(QStringLiteral("mmoMarkText"));
    auto *inserir = aWindow->findChild<QAbstractButton *>(QStringLiteral("btnMarkAdd"));
    QVERIFY(start && end && nova && name && text && inserir);
    aEngine->SetTime(aIni);
    QTest::mouseDClick(start, Qt::LeftButton);
    aEngine->SetTime(aFim);
    QTest::mouseDClick(end, Qt::LeftButton);
    QVERIFY(nova->isEnabled());
    nova->click();
    name->setText(aName);
    text->setPlainText(aText);
    QVERIFY(inserir->isEnabled());
    inserir->click();
}

class TWorkspaceRoad
{
public:
    // aWaitUnitMs: one second of the video's wait (short for walks over many videos).
    explicit TWorkspaceRoad(int aWaitUnitMs = 1000)
        : FApp(std::make_unique<TTempAppFolder>()), FDialogs(std::make_unique<TScriptedDialogs>())
    {
        SetUpWorkspaceUser(*FApp, &FEngine);
        TPlayerControl::SetWaitUnitMs(aWaitUnitMs);
        FDialogs->DefaultAnswer = true;
        // The player's own modal windows ("Erro na execução da mídia") are closed as they come,
        // and counted.
        FModalCloser = new QTimer;
        FModalCloser->setInterval(10);
        QObject::connect(FModalCloser, &QTimer::timeout, [this] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *info = qobject_cast<TfrmNOExecInfo *>(top); info && info->isVisible()) {
                    ++FNoExecShown;
                    info->reject();
                }
        });
        FModalCloser->start();
    }
    ~TWorkspaceRoad()
    {
        delete FWindow;
        delete FModalCloser;
        TPlayerControl::SetWaitUnitMs(1000);
        TWorkspacePlayer::SetFactory({});
    }

    QString MediaFolder() const { return FMedia.path(); }
    QString Media(const QString &aName) const { return FMedia.filePath(aName); }
    // A media (or any) file in the media folder.
    QString AddFile(const QString &aName, const QByteArray &aData = "media")
    {
        QFile file(Media(aName));
        if (file.open(QIODevice::WriteOnly))
            file.write(aData);
        return file.fileName();
    }
    QString MarkFileOf(const QString &aMediaName) const { return MarkFileNameFor(Media(aMediaName), LoggedUser()); }

    // A new workspace window, shown, with the folder browser on the media folder.
    TfrmProjetos *Open()
    {
        delete FWindow;
        FWindow = new TfrmProjetos;
        FWindow->resize(1280, 800);
        FWindow->show();
        if (!QTest::qWaitForWindowExposed(FWindow))
            return nullptr;
        FWindow->FolderBrowserPanel()->SetFolder(MediaFolder(), true);
        WaitFolderListed();
        return FWindow;
    }
    // Closes the window as the program does (its close event, then it goes).
    void CloseWindow()
    {
        if (!FWindow)
            return;
        FWindow->close();
        delete FWindow;
        FWindow = nullptr;
    }
    TfrmProjetos *W() const { return FWindow; }
    TFakeMediaEngine *Engine() const { return FEngine; }
    TScriptedDialogs &Dialogs() const { return *FDialogs; }
    int NoExecShown() const { return FNoExecShown; }
    TPlayerControl *Control() const { return qobject_cast<TWorkspacePlayerFull *>(FWindow->Player())->Control(); }

    template <class T = QWidget> T *Find(const QString &aName) const { return FWindow->findChild<T *>(aName); }
    // The model of a grid (title row 0, data rows from 1, one empty last row).
    TGridRowsModel *Grid(const QString &aName) const
    {
        auto *view = Find<QTableView>(aName);
        return view ? qobject_cast<TGridRowsModel *>(view->model()) : nullptr;
    }

    // Shows the page of a tab widget that holds aPage (by object name), as a click on its tab.
    void ShowPage(const QString &aTabs, int aIndex) const
    {
        if (auto *tabs = Find<QTabWidget>(aTabs))
            tabs->setCurrentIndex(aIndex);
    }
    // Brings the pages that hold aWidget to the front, as clicks on their tabs would.
    static void Reveal(QWidget *aWidget)
    {
        for (QWidget *w = aWidget; w && w->parentWidget(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(w) >= 0)
                    tabs->setCurrentWidget(w);
    }
    // Clicks a button (push, tool, radio or check) on its page when it is enabled; false
    // otherwise.
    bool Click(const QString &aName) const
    {
        auto *button = Find<QAbstractButton>(aName);
        if (!button)
            return false;
        Reveal(button);
        if (!button->isEnabled() || !button->isVisible())
            return false;
        // A check box or radio button takes the click on its indicator, at its left.
        const bool indicator = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
        const QPoint at = indicator ? QPoint(8, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    // A check box (or radio button) clicked until it shows aOn.
    bool SetChecked(const QString &aName, bool aOn) const
    {
        auto *button = Find<QAbstractButton>(aName);
        return button && (button->isChecked() == aOn || Click(aName)) && button->isChecked() == aOn;
    }
    // Opens the project of a media file of the folder by double-click with
    // "Abrir automaticamente projetos de arquivos de mídia" on.
    bool OpenExisting(const QString &aMediaName) const
    {
        if (!SetChecked(QStringLiteral("chkProjectAutoOpen"), true) || !DoubleClickFile(aMediaName))
            return false;
        return QTest::qWaitFor([this] { return FWindow->iMarkProject() != nullptr; }, 5000);
    }
    bool Enabled(const QString &aName) const
    {
        auto *w = Find<QWidget>(aName);
        return w && w->isEnabled();
    }
    void Type(const QString &aName, const QString &aText) const
    {
        QWidget *edit = Find<QWidget>(aName);
        Reveal(edit);
        if (auto *line = qobject_cast<QLineEdit *>(edit)) {
            line->setFocus();
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            TypeText(line, aText);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(edit)) {
            memo->setFocus();
            memo->selectAll();
            QTest::keyClick(memo, Qt::Key_Delete);
            TypeText(memo, aText);
        }
    }
    // Key presses that carry each character (accented ones too).
    static void TypeText(QWidget *aWidget, const QString &aText)
    {
        for (const QChar c : aText)
            QTest::sendKeyEvent(QTest::Click, aWidget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // A key on the workspace with the focus on a control that takes no text (the play button).
    void Key(char aKey) const
    {
        QWidget *neutral = Find<QWidget>(QStringLiteral("btnPlayPrinc"));
        neutral->setFocus();
        QTest::keyClick(neutral, aKey);
    }

    // The file list after the folder was read.
    bool WaitFolderListed() const
    {
        TFilesPanel *files = FWindow->FilesPanel();
        return QTest::qWaitFor([files] { return files->FolderLoaded(); }, 5000);
    }
    void RefreshFiles() const
    {
        FWindow->FilesPanel()->Atualizar1Click();
        QTest::qWait(0);
    }
    // Double-clicks aName in the file list (a click first, as a user's double-click delivers),
    // and waits until the player side has finished (a video's wait).
    bool DoubleClickFile(const QString &aName) const
    {
        ShowPage(QStringLiteral("pgcEdit"), 0);
        TFilesPanel *files = FWindow->FilesPanel();
        if (!WaitFolderListed())
            return false;
        auto *list = files->findChild<QAbstractItemView *>(QStringLiteral("lstFileFiles"));
        const int row = files->FileNames().indexOf(aName);
        if (row < 0)
            return false;
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        const QPoint at = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return WaitPlayerSide();
    }
    bool WaitPlayerSide() const
    {
        TWorkspacePlayer *player = FWindow->Player();
        return QTest::qWaitFor([player] { return !player->PlayChosenFileBusy(); }, 8000);
    }
    // Double-clicks grid row aRow (from 1), column aColumn.
    bool DoubleClickRow(const QString &aGrid, int aRow, int aColumn = 0) const
    {
        auto *view = Find<QTableView>(aGrid);
        if (!view || aRow >= view->model()->rowCount())
            return false;
        const QModelIndex index = view->model()->index(aRow - 1, aColumn);
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    // A position report of the engine while it plays, and the tracking steps queued by it.
    void PlayAt(qint32 aMs) const
    {
        FEngine->EmitTime(aMs);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Height of the player area in its splitter.
    int PlayerHeight() const
    {
        auto *splitter = Find<QSplitter>(QStringLiteral("jvspltrPlayer"));
        return splitter ? splitter->sizes().value(0) : -1;
    }
    // A project on disk for a media file of the media folder, as another run left it: marks
    // (name, start, end), a group of all of them (default when asked) and point notes at the
    // given positions (5 ms long, as the editor makes them).
    QString WriteProject(const QString &aMediaName, const QList<std::tuple<QString, qint32, qint32>> &aMarks,
                         bool aDefaultGroup = false, const QList<qint32> &aNotes = {},
                         const QString &aText = QString()) const
    {
        const QString markFile = MarkFileOf(aMediaName);
        TMarkProject project(markFile, TMarkProject::paExplicitSave);
        project.MFread();
        const QFileInfo media(Media(aMediaName));
        project.setiMediaFileName(media.completeBaseName() + u' ');
        project.setiMediaFileExt(media.suffix());
        project.setiMediaFilePath(media.absolutePath() + u'/');
        if (!aText.isEmpty())
            project.PutText({aText});
        QStringList names;
        for (const auto &[name, ini, fim] : aMarks) {
            TMark *mark = project.InsertMark(name);
            mark->setiPointIni(ini);
            mark->setiPointFim(fim);
            names << name;
        }
        if (!names.isEmpty()) {
            TMarkGroup *group = project.InsertMarkGroup(QStringLiteral("Todas"));
            group->PutMarks(names);
            if (aDefaultGroup)
                project.SetMarkGroupDefault(QStringLiteral("Todas"));
        }
        for (int i = 0; i < aNotes.size(); ++i) {
            TPointNote *note = project.InsertPointNote(QStringLiteral("Nota %1").arg(i + 1));
            note->setiPointIni(aNotes[i]);
            note->setiPointFim(aNotes[i] + 5);
        }
        return project.MFWrite() ? markFile : QString();
    }
    // The mark file shown by the command-line tool, as lines.
    static QStringList CliShow(const QString &aMarkFile)
    {
        return RunCliTool({QStringLiteral("project"), QStringLiteral("show"), aMarkFile}).OutLines();
    }

private:
    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    QTemporaryDir FMedia;
    TFakeMediaEngine *FEngine = nullptr;
    TfrmProjetos *FWindow = nullptr;
    QTimer *FModalCloser = nullptr;
    int FNoExecShown = 0;
};
