#include <QTest>
class TestAccountsStartup : public QObject { Q_OBJECT private slots: void placeholder() {} };
QTEST_MAIN(TestAccountsStartup)
#include "TestAccountsStartup.moc"
