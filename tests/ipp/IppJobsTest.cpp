// SPDX-FileCopyrightText: Corvel print dialog authors
// SPDX-License-Identifier: Apache-2.0

#include "QueueList.h"
#include "Rows.h"
#include "SessionJob.h"
#include "SessionOpening.h"
#include "SheetPrinter.h"
#include "StubPrinter.h"
#include "TestMain.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace printdialog;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using testing_support::PrinterMessage;
using testing_support::StubPrinter;

namespace {

const QString borderlessSize = u"na_index-4x6_4x6in.borderless"_s;

QString mediaCol(int margin, const QString &type)
{
    return u"collection {media-bottom-margin=%1 media-left-margin=%1 media-right-margin=%1 "
           "media-size={x-dimension=10160 y-dimension=15240} media-source=photo media-top-margin=%1 "
           "media-type=%2}"_s.arg(QString::number(margin), type);
}

} // namespace

/// Jobs for a printer that has neither a print server nor a PPD.
class IppJobsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    QString photo_ = folder_.filePath(u"upright.jpg"_s);

    /// Prints the photo with the choices; the failure's sentence, or nothing.
    QString print(const Destination &printer, const QMap<QString, QString> &choices, int copies = 1)
    {
        const auto opened = queueNamed(printer, 5s);
        if (!opened)
            return opened.failure().text;
        const auto session = openWithoutPpd(opened->queue, opened->attributes, PanelMode::Constraint);
        if (!session)
            return session.failure().text;
        for (auto each = choices.cbegin(); each != choices.cend(); ++each) {
            if (const Ruling ruling = (*session)->choose(each.key(), *each); !ruling.text.isEmpty())
                return ruling.text;
        }
        const auto job = jobOf(**session, copies);
        if (!job)
            return job.failure().text;
        SheetPrinter printing(job->job);
        const auto sent =
            printing.print(PrintSheet::of(*Photo::open(photo_), job->job.page, {Scaling::Fill}));
        if (!sent)
            return sent.failure().text;
        const auto outcome = printing.follow(
            {}, [](int, const QString &) {}, nullptr);
        const bool isPrinted = outcome.jobs.constFirst().fate == SheetPrinter::JobEnd::Fate::Printed;
        return outcome.failure.value_or(isPrinted ? QString() : u"not printed"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QImage upright(400, 600, QImage::Format_RGB32);
        upright.fill(Qt::darkCyan);
        QVERIFY(upright.save(photo_, "JPEG"));
    }

    void sendsWhatWasChosen_data()
    {
        using Map = QMap<QString, QString>;
        // The choices, the document's type, and the job's attributes but for the copies.
        addRows<Map, QByteArray, Map>({
            {"nothing",
             {},
             "image/jpeg",
             {{u"media-col"_s, mediaCol(0, u"photographic-glossy"_s)},
              {u"print-scaling"_s, u"keyword fill"_s}}},
            {"margins, which the photo is placed inside",
             {{u"media"_s, u"na_index-4x6_4x6in"_s}},
             "application/pdf",
             {{u"media-col"_s, mediaCol(318, u"photographic-glossy"_s)},
              {u"print-scaling"_s, u"keyword none"_s}}},
            {"one of each type",
             {{u"media-type"_s, u"stationery"_s},
              {u"print-quality"_s, u"5"_s},
              {u"finishings"_s, u"11,15"_s},
              {u"com.example-overcoat"_s, u"matte"_s},
              {u"com.example-sharpness"_s, u"Custom.-3"_s},
              {u"com.example-mirror"_s, u"True"_s}},
             "image/jpeg",
             {{u"media-col"_s, mediaCol(0, u"stationery"_s)},
              {u"print-quality"_s, u"enum high"_s},
              {u"finishings"_s, u"enum trim,coat"_s},
              {u"com.example-overcoat"_s, u"keyword matte"_s},
              {u"com.example-sharpness"_s, u"integer -3"_s},
              {u"com.example-mirror"_s, u"boolean true"_s},
              {u"print-scaling"_s, u"keyword fill"_s}}},
            {"by the photo's resolution",
             {{u"print-scaling"_s, u"none"_s}},
             "application/pdf",
             {{u"media-col"_s, mediaCol(0, u"photographic-glossy"_s)},
              {u"print-scaling"_s, u"keyword none"_s}}},
        });
    }

    void sendsWhatWasChosen()
    {
        auto [choices, format, attributes] =
            row<QMap<QString, QString>, QByteArray, QMap<QString, QString>>();
        StubPrinter printer(PrinterMessage::photoPrinter());
        QCOMPARE(print(printer.address(), choices, 3), QString());
        QCOMPARE(printer.jobs().size(), 1);
        const StubPrinter::Job job = printer.jobs().constFirst();
        attributes.insert(u"copies"_s, u"integer 3"_s);
        QCOMPARE(job.attributes, attributes);
        QCOMPARE(job.format, format);
        QCOMPARE(job.resource, QByteArray("/ipp/print"));
        QCOMPARE(job.document == *Photo::open(photo_)->content(), format == "image/jpeg");
        QVERIFY(job.document.startsWith(format == "image/jpeg" ? "\xff\xd8" : "%PDF"));
    }

    // The attributes say what a queue prints on, so it is no raw one.
    void printsOnAQueueWithoutPpd()
    {
        StubPrinter server(PrinterMessage::photoPrinter());
        qputenv("CUPS_SERVER", server.server());
        const auto unset = qScopeGuard([] { qunsetenv("CUPS_SERVER"); });
        QCOMPARE(print(u"photo"_s, {{u"print-quality"_s, u"5"_s}}), QString());
        const StubPrinter::Job job = server.jobs().value(0);
        QCOMPARE(job.resource, QByteArray("/printers/photo"));
        QCOMPARE(job.attributes.value(u"print-quality"_s), u"enum high"_s);
        QCOMPARE(job.attributes.value(u"media-col"_s), mediaCol(0, u"photographic-glossy"_s));
    }

    void refusesWhatThePrinterCannotPrint_data()
    {
        using Change = std::function<void(PrinterMessage &)>;
        using Map = QMap<QString, QString>;
        const auto formats = [](const QByteArrayList &types) {
            return [types](PrinterMessage &p) {
                p.remove("document-format-supported").keywords("document-format-supported", types);
            };
        };
        // A change to the printer, the choices, the copies, and the failure; nothing: it is printed.
        addRows<Change, Map, int, QString>({
            {"too many copies", [](PrinterMessage &) {}, {}, 100, u"at most 99"_s},
            {"only raster", formats({"image/pwg-raster"}), {}, 1, u"cannot read a PDF"_s},
            {"no PDF, but the photo as it is", formats({"image/jpeg"}), {}, 1, {}},
            {"no PDF, and margins",
             formats({"image/jpeg"}),
             {{u"media"_s, u"na_index-4x6_4x6in"_s}},
             1,
             u"cannot read a PDF"_s},
            {"formats not known",
             [](PrinterMessage &p) { p.remove("document-format-supported"); },
             {},
             1,
             {}},
            {"conflicting defaults",
             [](PrinterMessage &p) {
                 p.remove("sides-default").keywords("sides-default", {"two-sided-long-edge"});
             },
             {},
             1,
             u"cannot be"_s},
            {"rejects jobs",
             [](PrinterMessage &p) { p.boolean("printer-is-accepting-jobs", false); },
             {},
             1,
             u"does not accept jobs"_s},
        });
    }

    void refusesWhatThePrinterCannotPrint()
    {
        const auto [change, choices, copies, refusal] =
            row<std::function<void(PrinterMessage &)>, QMap<QString, QString>, int, QString>();
        PrinterMessage message = PrinterMessage::photoPrinter();
        change(message);
        StubPrinter printer(message);
        const QString text = print(printer.address(), choices, copies);
        QVERIFY2(refusal.isEmpty() ? text.isEmpty() : text.contains(refusal), qPrintable(text));
        QCOMPARE(printer.jobs().isEmpty(), !refusal.isEmpty());
    }

    void saysWhatIsWrongWithAnAddress_data()
    {
        addRows<QString, QueueFault>({
            {"nobody", u"ipp://localhost:1/ipp/print"_s, QueueFault::NoServer},
            {"no host", u"ipp:///ipp/print"_s, QueueFault::NotFound},
            {"a password", u"ipp://me:secret@localhost/"_s, QueueFault::NotFound},
            {"a port beyond", u"ipp://localhost:70000/"_s, QueueFault::NotFound},
            {"a line break", u"ipp://localhost/\nx"_s, QueueFault::NotFound},
        });
    }

    void saysWhatIsWrongWithAnAddress()
    {
        const auto [address, fault] = row<QString, QueueFault>();
        const auto opened = queueNamed(address, 5s);
        QVERIFY(!opened);
        QCOMPARE(opened.failure().reason, fault);
        QVERIFY2(!opened.failure().text.contains(u"print server"), qPrintable(opened.failure().text));
    }
};

CORVEL_TEST(IppJobsTest)
#include "IppJobsTest.moc"
