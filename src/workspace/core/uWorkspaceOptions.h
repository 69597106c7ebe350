#pragma once

// The workspace options kept in "ConfigMark.ini" (section "Config"), typed: the panels, the player
// and the tracking read them here, never from the controls of the page "Configurações". Each
// option has its default beside its key; a key missing from the file leaves the default.
// Every setter that changes a value emits changed() once.

#include <memory>

#include <QObject>
#include <QString>

class TMyIniFile;

class TWorkspaceOptions : public QObject
{
    Q_OBJECT
public:
    // Options of the file aFileName; nothing is read until Read.
    explicit TWorkspaceOptions(const QString &aFileName, QObject *aParent = nullptr);
    ~TWorkspaceOptions() override;

    QString FileName() const;
    // Reads the file again, every key (a missing one keeps its value); emits changed() once when
    // anything changed.
    void Read();
    // Writes every key (a new file in the keys' order; a file's own keys stay where they are),
    // booleans as 1 and 0, and saves the file atomically. False
    // (aError set) when it could not be written.
    bool Write(QString *aError = nullptr);

    // "Como tocar uma pasta": 0 one file, 1 in sequence, 2 at random (ArquivoPlayerTocar=0);
    // out of range is ignored.
    int PlayerTocar() const { return FPlayerTocar; }
    void SetPlayerTocar(int aIndex);
    // "Expandir Docked Videos" (PlayerExpandVideo=0).
    bool PlayerExpandVideo() const { return FPlayerExpandVideo; }
    void SetPlayerExpandVideo(bool aOn);
    // Find the project's file again when "Projetos" is shown (ArquivoFindFile=1).
    bool ArquivoFindFile() const { return FArquivoFindFile; }
    void SetArquivoFindFile(bool aOn);
    // Open the project of a media file chosen in the file list (ProjectAutoOpen=0).
    bool ProjectAutoOpen() const { return FProjectAutoOpen; }
    void SetProjectAutoOpen(bool aOn);
    // Save the open project before another is created (ProjectSaveAlways=1).
    bool ProjectSaveAlways() const { return FProjectSaveAlways; }
    void SetProjectSaveAlways(bool aOn);
    // The mark bars / the note bar stay where they were when the editor is cleared
    // (MarkTrechoAnterior=1, PointNoteTrechoAnterior=1).
    bool MarkTrechoAnterior() const { return FMarkTrechoAnterior; }
    void SetMarkTrechoAnterior(bool aOn);
    bool PointNoteTrechoAnterior() const { return FPointNoteTrechoAnterior; }
    void SetPointNoteTrechoAnterior(bool aOn);
    // The player's volume (0..100); -1 while the file holds none (Volume, no default: written as
    // 100 when nothing ever told it).
    int Volume() const { return FVolume; }
    void SetVolume(int aVolume);
    // Seconds a chosen video may take to resolve (WaitSetToResolve=1; 1..5).
    int WaitSetToResolve() const { return FWaitSetToResolve; }
    void SetWaitSetToResolve(int aSeconds);

    // Context played around every excerpt: ms before its start and after its end
    // (ContextoAntes=0, ContextoDepois=0; 0..kMaxContext). These and the speed are written only
    // once they leave their defaults.
    int ContextoAntes() const { return FContextoAntes; }
    void SetContextoAntes(int aMs);
    int ContextoDepois() const { return FContextoDepois; }
    void SetContextoDepois(int aMs);
    // The player's speed, one of the speeds it offers (Velocidade=1; others go to the nearest).
    double Velocidade() const { return FVelocidade; }
    void SetVelocidade(double aRate);

    static constexpr int kDefaultVolume = 100;
    static constexpr int kMaxContext = 60000;

signals:
    void changed();

private:
    template <typename T> void Set(T &aField, T aValue);

    std::unique_ptr<TMyIniFile> FIni;
    int FPlayerTocar = 0;
    bool FPlayerExpandVideo = false;
    bool FArquivoFindFile = true;
    bool FProjectAutoOpen = false;
    bool FProjectSaveAlways = true;
    bool FMarkTrechoAnterior = true;
    bool FPointNoteTrechoAnterior = true;
    int FVolume = -1;
    int FWaitSetToResolve = 1;
    int FContextoAntes = 0;
    int FContextoDepois = 0;
    double FVelocidade = 1.0;
    bool FReading = false;
    bool FChangedWhileReading = false;
};
