#pragma once

#include <memory>

#include <QObject>
#include <QString>

struct TPulseConnection;

// Master volume, left/right balance and mute of the speakers (the default output of the sound
// server, PulseAudio or PipeWire's pulse server). Volume is 0..100, Balance -100..100 (negative
// lowers the right channel, positive the left). Without a sound server, or without a default
// output, the component is inert: writes are only stored, reads give the stored values, and the
// reason is logged once.
class TssVolumeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Mute READ Mute WRITE SetMute)
    Q_PROPERTY(int Volume READ Volume WRITE SetVolume)
    Q_PROPERTY(int Balance READ Balance WRITE SetBalance)

public:
    // Connects to the sound server, switches mute off (unless aKeepMute: the switch stays as the
    // system has it) and reads volume and balance.
    explicit TssVolumeController(QObject *aOwner = nullptr, bool aKeepMute = false);
    ~TssVolumeController() override;

    bool Mute() const { return m_Mute; }
    void SetMute(bool aMute);
    // Both read the two channels from the server and store volume and balance.
    int Volume();
    int Balance();
    // Values outside 0..100 (volume) or -100..100 (balance) are ignored.
    void SetVolume(int aVolume);
    void SetBalance(int aBalance);

    // False in the inert mode; InertReason then says why.
    bool IsActive() const;
    QString InertReason() const { return FInertReason; }

    // The channel arithmetic on the 0..65535 scale: writing volume and balance as two channel
    // values, and reading them back. Integer divisions truncate.
    static void ChannelValues(int aVolume, int aBalance, quint32 &aLeft, quint32 &aRight);
    static void ReadValues(quint32 aLeft, quint32 aRight, int &aVolume, int &aBalance);
    // The 0..65535 scale onto the server's volume (65536 is its 100 %) and back; exact round trip.
    static quint32 ToPulse(quint32 aChannel);
    static quint32 FromPulse(quint32 aPulse);

private:
    void WriteVolume();
    void ReadVolume();
    void GoInert(const QString &aReason);

    std::unique_ptr<TPulseConnection> FPulse;
    QString FInertReason;
    bool m_Mute = false;
    int m_Volume = 0;
    int m_Balance = 0;
};
