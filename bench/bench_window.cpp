// SPDX-License-Identifier: MIT
// Painting the label control and recomputing the window, headless: one label
// of each border and background style at the sizes the window gives its
// labels, and one full recomputation with the repaint of both result labels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QTableView>

#include "app/Equivalents.h"
#include "app/LongExposure.h"
#include "app/MainMenu.h"
#include "app/untMain.h"
#include "calc/EvTables.h"

namespace {

const QSize kSizes[] = {{65, 20}, {209, 25}, {209, 17}};  // headings, results, link

void PaintLabel(benchmark::State& state, bool border) {
    const QSize size = kSizes[state.range(1)];
    TCuLabel label;
    label.resize(size);
    label.SetAlignment(TCustomLabel::taCenter);
    label.Font()->SetStyle(TFont::fsBold);
    label.SetCaption(QStringLiteral("EV 14.0"));
    if (border) label.SetBorderStyle(TCuLabel::TCuBorderStyle(state.range(0)));
    else label.SetBackStyle(TCuLabel::TCuBackStyle(state.range(0)));
    QImage image(size, QImage::Format_RGB32);
    label.render(&image);  // the fonts are loaded once, before measuring
    for (auto _ : state) {
        label.render(&image);
        benchmark::ClobberMemory();
    }
    const char* key = border ? QMetaEnum::fromType<TCuLabel::TCuBorderStyle>().valueToKey(int(state.range(0)))
                             : QMetaEnum::fromType<TCuLabel::TCuBackStyle>().valueToKey(int(state.range(0)));
    state.SetLabel(QStringLiteral("%1 %2x%3").arg(QLatin1String(key)).arg(size.width()).arg(size.height()).toStdString());
}

void BM_PaintBorderStyle(benchmark::State& state) { PaintLabel(state, true); }
void BM_PaintBackStyle(benchmark::State& state) { PaintLabel(state, false); }

BENCHMARK(BM_PaintBorderStyle)->ArgsProduct({benchmark::CreateDenseRange(0, 6, 1), {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintBackStyle)->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// After a choice in a list: the recomputation and both result labels
// painted into the window's backing store. The choice itself, and the list's
// own repaint, happen outside the measured part.
void BM_RecomputeAndRepaint(benchmark::State& state) {
    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    form->show();
    QApplication::processEvents();
    int iso = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form->LstISO->SetItemIndex(iso);
        iso = (iso + 1) % IsoCount;
        QApplication::processEvents();
        state.ResumeTiming();
        form->LstTVClick(form->LstISO);
        form->lblEV->repaint();
        form->lblCom->repaint();
    }
}
BENCHMARK(BM_RecomputeAndRepaint)->Unit(benchmark::kMicrosecond);

// With the equivalent exposures open: a choice in the shutter-speed list
// (which rebuilds the table at once, from the lists' selections), the
// window's recomputation, and the table repainted. Each step moves to the
// next shutter speed, so the pairs differ from one step to the next.
void BM_ChoiceWithEquivalentsOpen(benchmark::State& state) {
    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    form->show();
    TMainMenu* menu = form->findChild<TMainMenu*>();
    menu->ShowEquivalents();
    QApplication::processEvents();
    QWidget* table = menu->Equivalents()->Table()->viewport();
    int tv = 0;
    for (auto _ : state) {
        form->LstTV->SetItemIndex(tv);
        form->LstTVClick(form->LstTV);
        if (state.range(0)) table->repaint();
        tv = (tv + 1) % TvCount;
    }
    state.SetLabel(state.range(0) ? "rebuild and repaint" : "rebuild");
}
BENCHMARK(BM_ChoiceWithEquivalentsOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// With the equivalent exposures open, a new target chosen: the scenes in
// turn (their EVs, their pairs found and their texts made, the lines set
// and the table laid out), or a reading typed (read, turned into an EV,
// and its pairs found); with the table repainted where asked.
void BM_NewTargetInEquivalents(benchmark::State& state) {
    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    form->show();
    TMainMenu* menu = form->findChild<TMainMenu*>();
    menu->ShowEquivalents();
    TEquivalentsWindow* w = menu->Equivalents();
    const bool scene = state.range(0) == 0;
    w->TargetChoice()->setCurrentIndex(scene ? TEquivalentsWindow::tkScene : TEquivalentsWindow::tkLight);
    QApplication::processEvents();
    QWidget* table = w->Table()->viewport();
    const QString readings[] = {QStringLiteral("2000 lux"), QStringLiteral("250 cd/m2"), QStringLiteral("EV 11.3")};
    int i = 0;
    for (auto _ : state) {
        if (scene) {
            w->SceneChoice()->setCurrentIndex(i % SceneCount);
        } else {
            w->LightField()->setText(readings[i % 3]);
            w->ApplyLight();
        }
        if (state.range(1)) table->repaint();
        // What is told to a screen reader waits for the event loop.
        if (++i % 1000 == 0) {
            state.PauseTiming();
            QCoreApplication::sendPostedEvents();
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::string(scene ? "a scene" : "a reading") + (state.range(1) ? ", repainted" : ""));
}
BENCHMARK(BM_NewTargetInEquivalents)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// With the long exposure open: a choice in the shutter-speed list, the
// window's recomputation, and the long exposure worked out anew for three
// stacked filters of each kind (a factor, a density, stops) on digital, on
// a film by its exponent and on one by its maker's table, its labels set.
// Each step moves to the next shutter speed.
// The main window shown, with the long exposure open beside it.
std::unique_ptr<TfrmMain> WithLongExposure(TLongExposureWindow*& w) {
    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    form->show();
    TMainMenu* menu = form->findChild<TMainMenu*>();
    menu->ShowLongExposure();
    w = menu->LongExposure();
    QApplication::processEvents();
    return form;
}

// A marking put in a filter field, its editing then finished.
void Apply(TLongExposureWindow* w, int field, const QString& marking) {
    QLineEdit* edit = w->findChild<QComboBox*>(QStringLiteral("filter%1").arg(field + 1))->lineEdit();
    edit->setText(marking);
    emit edit->editingFinished();
}

void BM_ChoiceWithLongExposureOpen(benchmark::State& state) {
    TLongExposureWindow* w = nullptr;
    std::unique_ptr<TfrmMain> form = WithLongExposure(w);
    const char* const filters[] = {"ND1000", "0.9", "6 2/3 stops"};
    for (int i = 0; i < 3; ++i) Apply(w, i, QString::fromLatin1(filters[i]));
    // Digital, a film by its exponent, or one by its maker's table.
    const char* const films[] = {"Digital (no correction)", "Ilford HP5 Plus", "Kodak Tri-X 400"};
    const char* const film = films[state.range(0)];
    QComboBox* list = w->findChild<QComboBox*>("film");
    list->setCurrentIndex(list->findText(QString::fromLatin1(film)));
    int tv = 0;
    for (auto _ : state) {
        form->LstTV->SetItemIndex(tv);
        form->LstTVClick(form->LstTV);
        tv = (tv + 1) % TvCount;
    }
    state.SetLabel(w->findChild<QLabel*>("time")->text().toStdString() + ", " + film);
}
BENCHMARK(BM_ChoiceWithLongExposureOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A filter typed anew: the marking read, the stack checked against its
// limit exactly, and the time worked out and shown.
void BM_FilterApplied(benchmark::State& state) {
    TLongExposureWindow* w = nullptr;
    std::unique_ptr<TfrmMain> form = WithLongExposure(w);
    const QString markings[] = {QStringLiteral("ND1000"), QStringLiteral("ND32000"), QStringLiteral("3.0"),
                                QStringLiteral("10 stops")};
    int i = 0;
    for (auto _ : state) {
        Apply(w, 0, markings[i]);
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_FilterApplied)->Unit(benchmark::kMicrosecond);

// The widest label a layout may hold, near the 32767-pixel bound: the real
// layout with the result label 30,000 pixels wide, loaded into a window,
// and that label painted once, on its plain background and on a horizontal
// three-colour gradient (a pen line per column).
void BM_WideLabelLoadAndPaint(benchmark::State& state) {
    QString layout = MainLayoutText();
    const qsizetype block = layout.indexOf(QLatin1String("  object lblEV:"));
    layout.replace(layout.indexOf(QLatin1String("    Width = 209\n"), block), 16, QStringLiteral("    Width = 30000\n"));
    if (state.range(0)) {
        const QString back = QStringLiteral("    BackStyle = cbkPlane\n");
        layout.replace(layout.indexOf(back, block), back.size(), QStringLiteral("    BackStyle = cbkGradationHorz3\n"));
    }
    for (auto _ : state) {
        QString error;
        std::unique_ptr<TfrmMain> form = CreateMainForm(layout, &error);
        if (!form || form->lblEV->Width() != 30000) {
            state.SkipWithError("the layout was not taken");
            return;
        }
        QImage image(form->lblEV->size(), QImage::Format_RGB32);
        form->lblEV->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetLabel(state.range(0) ? "gradient" : "plain");
}
BENCHMARK(BM_WideLabelLoadAndPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFont::ResolveFaces();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
