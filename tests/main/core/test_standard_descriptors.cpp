// Start-up gives each standard descriptor the parent left closed to /dev/null,
// and leaves the open ones as they are.
#include "main/core/standard_descriptors.h"

#include <QTest>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a descriptor refers to, and how it was opened; `open` false when closed.
struct Descriptor {
    bool open = false;
    dev_t device = 0;
    ino_t inode = 0;
    int access = -1; // O_RDONLY, O_WRONLY or O_RDWR

    bool operator==(const Descriptor&) const = default;
};

Descriptor describe(int fd)
{
    struct stat info {};
    const int flags = fcntl(fd, F_GETFL);
    if (flags == -1 || fstat(fd, &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino, flags & O_ACCMODE};
}

Descriptor dev_null(int access)
{
    struct stat info {};
    if (stat("/dev/null", &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino, access};
}

} // namespace

class TestStandardDescriptors : public QObject {
    Q_OBJECT
private slots:
    void closed_ones_go_to_dev_null_data();
    void closed_ones_go_to_dev_null();
};

void TestStandardDescriptors::closed_ones_go_to_dev_null_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("input") << QList<int>{0};
    QTest::newRow("output") << QList<int>{1};
    QTest::newRow("error") << QList<int>{2};
    QTest::newRow("all three") << QList<int>{0, 1, 2};
}

void TestStandardDescriptors::closed_ones_go_to_dev_null()
{
    QFETCH(QList<int>, closed);
    std::array<Descriptor, 3> before;
    std::array<int, 3> saved{-1, -1, -1};
    for (int fd = 0; fd <= 2; ++fd)
        before[std::size_t(fd)] = describe(fd);
    for (int fd : closed) {
        saved[std::size_t(fd)] = fcntl(fd, F_DUPFD_CLOEXEC, 10);
        QVERIFY(saved[std::size_t(fd)] != -1);
    }

    // Nothing may print while the test's own output is closed.
    for (int fd : closed)
        close(fd);
    fill_closed_standard_descriptors();
    std::array<Descriptor, 3> after;
    for (int fd = 0; fd <= 2; ++fd)
        after[std::size_t(fd)] = describe(fd);
    for (int fd : closed) {
        dup2(saved[std::size_t(fd)], fd);
        close(saved[std::size_t(fd)]);
    }

    for (int fd = 0; fd <= 2; ++fd) {
        const auto i = std::size_t(fd);
        const Descriptor expected =
            closed.contains(fd) ? dev_null(fd == 0 ? O_RDONLY : O_WRONLY) : before[i];
        QVERIFY2(expected.open, "no /dev/null, or a standard descriptor closed from the start");
        QVERIFY2(after[i] == expected, qPrintable(QStringLiteral("descriptor %1").arg(fd)));
    }
}

QTEST_GUILESS_MAIN(TestStandardDescriptors)
#include "test_standard_descriptors.moc"
