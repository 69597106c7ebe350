#include <QTest>
class TestWelcome : public QObject { Q_OBJECT private slots: void placeholder() {} };
QTEST_MAIN(TestWelcome)
#include "TestWelcome.moc"
