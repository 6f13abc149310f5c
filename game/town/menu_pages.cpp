#include "game/town/menu_pages.hpp"

#include "game/shell/ShadowSetting.hpp"

#include "engine/animator.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/player/sensivitasSystem.hpp"
#include "game/shell/Blank.hpp"
#include "game/shell/ComfortSettings.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/shell/ShadowSetting.hpp"
#include "game/shell/UpdateLog.hpp"
#include "game/shell/KeyBindingSettings.hpp"
#include "game/shell/PanduanAwal.hpp"
#include "game/shell/WindowSettings.hpp"
#include "game/shell/grafikHD.hpp"
#include "game/shell/resetData.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/paint_page.hpp"

namespace game {

namespace {

using pages::ButtonDesc;

constexpr const char* kUpdateNotes =
    "<b>V1.25</b>\n"
    "- Halaman pengaturan: jarak pandang, kecepatan lihat, HUD, grafik HD\n"
    "- Cat lantai toko: lima pilihan, satu gratis\n"
    "- Tombol simpan muncul setelah 10 menit bermain\n"
    "- Bonus pembaruan $200 untuk pemain lama";

constexpr const char* kCredits =
    "<b>Lapakria</b>\n\n"
    "Dibuat oleh pembuat Lapakria\n"
    "Terima kasih kepada semua pemain dan komunitas\n"
    "yang menguji dan memberi saran.\n\n"
    "Suara dan grafis dibuat di dalam permainan.";

constexpr const char* kPrivacy =
    "<b>Kebijakan Privasi</b>\n\n"
    "Lapakria menyimpan kemajuan permainan hanya di perangkat ini. "
    "Baca kebijakan privasi, lalu tekan Setuju untuk bermain.";

/// The main menu's own buttons under its title, and the update log beside it.
void fillMainMenu(eng::Scene& scene, eng::SceneObject& menuPage, MenuSystem& menu) {
    // One column under Play, with the town's quit button beside Itch.io, left
    // of where the settings, credits and privacy pages put their own buttons:
    // a click on a page over the menu never reaches a menu button under it.
    pages::buttons(scene, menuPage, {
        {"TombolPengaturan", "Pengaturan", {270, 264, 210, 40}, {{&menu, "klikSetting"}}},
        {"TombolKredit", "Kredit", {270, 312, 210, 40}, {{&menu, "klikCredits"}}},
        {"TombolYoutube", "YouTube", {270, 360, 101, 40}, {{&menu, "klikYT"}}},
        {"TombolDiscord", "Discord", {379, 360, 101, 40}, {{&menu, "kliDiscord"}}},
        {"TombolItch", "Itch.io", {270, 408, 101, 40}, {{&menu, "klikItch"}}},
    });

    eng::SceneObject* log = pages::page(scene, menuPage, "UpdateLog", true, {950, 130, 310, 240});
    auto* notes = log->add<UpdateLog>();
    pages::label(scene, *log, "JudulUpdateLog", "<b>Catatan Pembaruan</b>", {962, 140, 240, 30}, 20);
    pages::label(scene, *log, "IsiUpdateLog", kUpdateNotes, {962, 176, 290, 190}, 15);
    pages::button(scene, *log, {"TombolTutupUpdateLog", "X", {1220, 136, 34, 30}, {{notes, "klikSilang"}}});
}

/// Where a row's title and buttons go: the title on the left, the buttons
/// side by side after it (each of the row's width unless it has its own).
struct RowLayout {
    float titleX, buttonsX, buttonWidth, buttonHeight;
};
constexpr RowLayout kSettingsRow{270, 510, 120, 44}, kComfortRow{320, 560, 125, 42};

void buttonRow(eng::Scene& scene, eng::SceneObject& page, const RowLayout& at, float y, const char* name,
               const char* title, std::vector<ButtonDesc> row) {
    pages::label(scene, page, name, title, {at.titleX, y + 8, 230, 30}, 20);
    float x = at.buttonsX;
    for (ButtonDesc& b : row) {
        b.rect = {x, y, b.rect.w > 0 ? b.rect.w : at.buttonWidth, at.buttonHeight};
        x += b.rect.w + 10;
        pages::button(scene, page, b);
    }
}

/// A row of the settings page.
void settingsRow(eng::Scene& scene, eng::SceneObject& page, float y, const char* name, const char* title,
                 std::vector<ButtonDesc> row) {
    buttonRow(scene, page, kSettingsRow, y, name, title, std::move(row));
}

/// The comfort page's rows: a title on the left, a slider or buttons after it.
constexpr float kComfortTop = 100, kComfortRowStep = 48;
float comfortRowY(int row) { return kComfortTop + kComfortRowStep * static_cast<float>(row); }

eng::Slider* comfortSlider(eng::Scene& scene, eng::SceneObject& page, int row, const char* name, const char* title) {
    const float y = comfortRowY(row);
    pages::label(scene, page, ("Label" + std::string(name)).c_str(), title, {320, y + 4, 230, 30}, 20);
    auto* slider = scene.create((std::string("Slider") + name).c_str(), &page)->add<eng::Slider>();
    slider->rect = {560, y + 4, 380, 34};
    return slider;
}

void comfortButtons(eng::Scene& scene, eng::SceneObject& page, int row, const char* name, const char* title,
                    std::vector<ButtonDesc> buttons) {
    buttonRow(scene, page, kComfortRow, comfortRowY(row), name, title, std::move(buttons));
}

/// The key page over the settings: a button per desktop action in two
/// columns, the refusal line under them, a reset and the way back.
KeyBindingSettings* buildKeyPage(eng::Scene& scene, eng::SceneObject& settings) {
    eng::SceneObject* p = pages::page(scene, settings, "PageTombol", false, {240, 70, 800, 590},
                                       pages::kPageOverPageColour);
    p->add<eng::ModalPage>();
    auto* keys = scene.create("KeyBindingSettings")->add<KeyBindingSettings>();
    keys->page = p;
    pages::label(scene, *p, "JudulTombol", "<b>Atur Tombol</b>", {270, 85, 400, 40}, 28);
    const auto actions = KeyBindingSettings::desktopActions();
    const size_t perColumn = (actions.size() + 1) / 2;
    for (size_t i = 0; i < actions.size(); ++i) {
        // Right of the main menu's column, like the settings' own rows.
        const float x = i < perColumn ? 500.0f : 775.0f;
        const float y = 140.0f + 46.0f * static_cast<float>(i % perColumn);
        const std::string name = "TombolKunci_" + actions[i].id;
        eng::SceneObject* row = pages::button(scene, *p, {name.c_str(), actions[i].label, {x, y, 260, 40}, {}});
        auto* bindButton = row->add<KeyBindButton>();
        bindButton->action = actions[i].id;
        bindButton->settings = keys;
        row->get<eng::Button>()->onClick = {{bindButton, "dengar"}};
    }
    keys->status = pages::label(scene, *p, "StatusTombol", "", {270, 515, 740, 30}, 18);
    pages::button(scene, *p, {"TombolResetKunci", "Kembalikan Awal", {270, 590, 220, 50}, {{keys, "resetTombol"}}});
    return keys;
}

/// The player's comforts: volumes, field of view, inverted look, the keys,
/// the shadows, the window and the first-play guide, over the settings page
/// and shut with it.
void buildComfortPage(eng::Scene& scene, eng::SceneObject& settings) {
    auto* comfort = scene.create("ComfortSettings")->add<ComfortSettings>();
    // The settings' own button that opens it, made before the pages over the
    // settings so that their veil covers it.
    pages::button(scene, settings, {"TombolKenyamanan", "Suara & Kontrol", {505, 590, 270, 50}, {{comfort, "buka"}}});
    eng::SceneObject* p = pages::page(scene, settings, "PageKenyamanan", false, {290, 40, 700, 640},
                                       pages::kPageOverPageColour);
    p->add<eng::ModalPage>();
    comfort->page = p;
    pages::label(scene, *p, "JudulKenyamanan", "<b>Suara & Kontrol</b>", {320, 52, 400, 40}, 28);
    comfort->master = comfortSlider(scene, *p, 0, "VolumeUtama", "Volume Utama");
    comfort->effects = comfortSlider(scene, *p, 1, "VolumeEfek", "Volume Efek");
    comfort->music = comfortSlider(scene, *p, 2, "VolumeMusik", "Volume Musik");
    comfort->fieldOfView = comfortSlider(scene, *p, 3, "SudutPandang", "Sudut Pandang");
    comfortButtons(scene, *p, 4, "LabelBalikLihat", "Balik Arah Lihat",
                   {{"TombolBalikNyala", "Nyala", {}, {{comfort, "balikNyala"}}},
                    {"TombolBalikMati", "Mati", {}, {{comfort, "balikMati"}}}});
    KeyBindingSettings* keys = buildKeyPage(scene, settings);
    comfortButtons(scene, *p, 5, "LabelAturTombol", "Tombol",
                   {{"TombolAturKunci", "Atur Tombol", {0, 0, 260, 0}, {{keys, "buka"}, {comfort, "tutup"}}}});
    pages::button(scene, *keys->page, {"TombolTutupKunci", "Kembali", {790, 590, 220, 50}, {{keys, "tutup"}, {comfort, "buka"}}});
    // The sun's shadow quality: the settings' own shadow buttons only play their sound.
    if (auto* shadows = scene.findFirst<ShadowSetting>())
        comfortButtons(scene, *p, 6, "LabelKualitasBayangan", "Kualitas Bayangan",
                       {{"TombolBayanganKualitasMati", "Mati", {}, {{shadows, "klikBayanganMati"}}},
                        {"TombolBayanganRendah", "Rendah", {}, {{shadows, "klikBayanganRendah"}}},
                        {"TombolBayanganTinggi", "Tinggi", {}, {{shadows, "klikBayanganTinggi"}}}});
    // The window: its label shows the choice of the moment, so it lives on the page.
    auto* window = pages::label(scene, *p, "StatusLayar", "", {700, 62, 270, 30}, 16)->object()->add<WindowSettings>();
    window->status = window->object()->get<eng::TextLabel>();
    comfortButtons(scene, *p, 7, "LabelModeLayar", "Mode Layar",
                   {{"TombolJendela", "Jendela", {}, {{window, "klikJendela"}}},
                    {"TombolTanpaBingkai", "Tanpa Bingkai", {}, {{window, "klikTanpaBingkai"}}},
                    {"TombolLayarPenuh", "Layar Penuh", {}, {{window, "klikLayarPenuh"}}}});
    std::vector<ButtonDesc> sizes;
    const char* sizeNames[] = {"TombolUkuranKecil", "TombolUkuranSedang", "TombolUkuranBesar"};
    const char* sizeOps[] = {"klikUkuranKecil", "klikUkuranSedang", "klikUkuranBesar"};
    for (size_t i = 0; i < WindowSettings::kSizes.size(); ++i) {
        const auto& size = WindowSettings::kSizes[i];
        sizes.push_back({sizeNames[i], std::to_string(size.width) + " x " + std::to_string(size.height), {}, {{window, sizeOps[i]}}});
    }
    comfortButtons(scene, *p, 8, "LabelUkuranLayar", "Ukuran Layar", std::move(sizes));
    if (auto* guide = scene.findFirst<PanduanAwal>())
        comfortButtons(scene, *p, 9, "LabelPanduan", "Panduan Awal",
                       {{"TombolPanduanNyala", "Nyala", {}, {{guide, "panduanNyala"}}},
                        {"TombolPanduanMati", "Mati", {}, {{guide, "panduanMati"}}}});
    pages::button(scene, *p, {"TombolTutupKenyamanan", "Kembali", {530, 614, 220, 50}, {{comfort, "tutup"}}});
}

eng::SceneObject* buildSettings(eng::Scene& scene, eng::SceneObject& canvas, MenuSystem& menu, grafikHD& hd,
                                resetData& reset, Blank& blank) {
    eng::SceneObject* p = pages::page(scene, canvas, "PageSettings", false, {240, 70, 800, 590},
                                       pages::kPageOverPageColour);   // it opens over the menu too
    p->add<eng::ModalPage>();   // covers and blocks what lies under it
    pages::label(scene, *p, "JudulPengaturan", "<b>Pengaturan</b>", {270, 85, 400, 40}, 30);

    // The slider copies itself into the look speed every frame, so its
    // behaviour sits outside the page and keeps working while the page is shut.
    pages::label(scene, *p, "LabelSensitivitas", "Sensitivitas", {270, 148, 230, 30}, 20);
    eng::SceneObject* sliderObj = scene.create("SliderSensitivitas", p);
    auto* slider = sliderObj->add<eng::Slider>();
    slider->rect = {510, 145, 390, 34};
    slider->minValue = 0.1f;
    slider->maxValue = 10;
    slider->value = 2;   // the controllers' own look speed
    scene.create("SensivitasSystem")->add<sensivitasSystem>()->sensi = slider;

    settingsRow(scene, *p, 195, "LabelJarak", "Jarak Pandang",
                {{"TombolJarakDekat", "Dekat", {}, {{&menu, "klikLow"}}},
                 {"TombolJarakSedang", "Sedang", {}, {{&menu, "klikMedium"}}},
                 {"TombolJarakJauh", "Jauh", {}, {{&menu, "high"}}}});
    settingsRow(scene, *p, 250, "LabelKecepatan", "Kecepatan Lihat",
                {{"TombolLihat10", "10", {0, 0, 90, 0}, {{&menu, "klik10"}}},
                 {"TombolLihat30", "30", {0, 0, 90, 0}, {{&menu, "klik30"}}},
                 {"TombolLihat50", "50", {0, 0, 90, 0}, {{&menu, "klik50"}}},
                 {"TombolLihat100", "100", {0, 0, 90, 0}, {{&menu, "klik100"}}}});
    settingsRow(scene, *p, 305, "LabelHud", "Tombol Layar",
                {{"TombolHudSembunyi", "Sembunyikan", {0, 0, 150, 0}, {{&menu, "klikOnHUD"}}},
                 {"TombolHudTampil", "Tampilkan", {0, 0, 150, 0}, {{&menu, "klikOFFHUD"}}}});
    settingsRow(scene, *p, 360, "LabelGrafik", "Grafik HD",
                {{"TombolHdNyala", "Nyala", {}, {{&hd, "onHD"}}}, {"TombolHdMati", "Mati", {}, {{&hd, "offHD"}}}});
    settingsRow(scene, *p, 415, "LabelBayangan", "Bayangan",
                {{"TombolBayanganNyala", "Nyala", {}, {{&menu, "shadowsKlik"}}},
                 {"TombolBayanganMati", "Mati", {}, {{&menu, "NoShadows"}}}});
    settingsRow(scene, *p, 470, "LabelData", "Bersihkan Toko",
                {{"TombolReset", "Hapus Semua Barang", {0, 0, 250, 0},
                  {{&reset, "DeleteAll"}, {&blank, "blankScreen3Second"}}}});
    pages::buttons(scene, *p, {
        {"TombolKeluarGame", "Simpan & Keluar", {270, 590, 220, 50}, {{&menu, "klikKeluarGame"}}},
        {"TombolTutupPengaturan", "Tutup", {790, 590, 220, 50}, {{&menu, "klikClose"}}},
    });
    buildComfortPage(scene, *p);
    return p;
}

eng::SceneObject* buildCredits(eng::Scene& scene, eng::SceneObject& canvas, MenuSystem& menu) {
    eng::SceneObject* p = pages::page(scene, canvas, "PageCredits", false, {340, 150, 600, 400},
                                       pages::kPageOverPageColour);   // over the menu
    p->add<eng::ModalPage>();   // covers and blocks what lies under it
    pages::label(scene, *p, "IsiKredit", kCredits, {370, 170, 540, 300}, 20);
    pages::button(scene, *p, {"TombolTutupKredit", "Tutup", {530, 480, 220, 50}, {{&menu, "klikClose"}}});
    return p;
}

eng::SceneObject* buildPrivacy(eng::Scene& scene, eng::SceneObject& canvas, MenuSystem& menu) {
    eng::SceneObject* p = pages::page(scene, canvas, "PagePP", true, {340, 95, 600, 325}, {0.05f, 0.06f, 0.09f, 1});
    // Until it is answered the menu and the update notes beside it take no click:
    // a click on the notice's text never lands on the Main button under it.
    p->add<eng::ModalPage>();
    pages::label(scene, *p, "IsiPP", kPrivacy, {370, 110, 540, 140}, 19);
    // Right of the menu's column, so that no click lands on both.
    pages::buttons(scene, *p, {
        {"TombolBacaPP", "Baca Kebijakan", {520, 265, 190, 48}, {{&menu, "klikPrivacyPolice"}}},
        {"TombolSetujuPP", "Setuju", {725, 265, 190, 48}, {{&menu, "klikACCpp"}}},
    });
    return p;
}

} // namespace

Blank* buildBlackScreen(eng::Scene& scene) {
    eng::SceneObject* canvas = scene.create("LayarHitamCanvas");
    canvas->layer = scene.layerByName("UI");
    canvas->add<eng::Canvas>()->order = 100;
    eng::SceneObject* obj = scene.create("LayarHitam", canvas);
    obj->layer = canvas->layer;
    auto* image = obj->add<eng::Image>();
    image->rect = {0, 0, 1280, 720};
    image->color = {0, 0, 0, 0};
    auto* animator = obj->add<eng::Animator>();
    animator->states = {{"Idle", "", 0, ""}, {Blank::kDarkState, "", Blank::kSeconds, "Idle"}};
    animator->enabled = false;
    auto* blank = obj->add<Blank>();
    blank->layar = image;
    return blank;
}

namespace {

grafikHD* buildPostProcessing(eng::Scene& scene) {
    eng::SceneObject* obj = scene.create("Grafik");
    auto* volume = obj->add<eng::PostProcessVolume>();
    volume->enabled = false;
    auto* hd = obj->add<grafikHD>();
    hd->grafik = volume;
    // Off until the player asks for it: on software GL it costs a quarter more per frame.
    hd->pcMode = false;
    return hd;
}

} // namespace

void buildMenuPages(eng::Scene& scene) {
    auto menus = scene.findAll<MenuSystem>(true);
    eng::SceneObject* canvas = scene.findByName("Interface", true);
    eng::SceneObject* menuPage = scene.findByName("PageMenu", true);
    eng::SceneObject* controls = scene.findByName("UiControl", true);
    if (menus.empty() || !canvas || !menuPage || !controls) return;
    MenuSystem& menu = *menus.front();

    fillMainMenu(scene, *menuPage, menu);
    grafikHD* hd = buildPostProcessing(scene);
    auto* reset = scene.create("ResetData")->add<resetData>();
    Blank* blank = buildBlackScreen(scene);
    menu.pageSettings = buildSettings(scene, *canvas, menu, *hd, *reset, *blank);
    menu.pageCredits = buildCredits(scene, *canvas, menu);
    menu.pagePP = buildPrivacy(scene, *canvas, menu);
    // During play the settings are one press away, as they are with Home or P.
    pages::button(scene, *controls, {"TombolPengaturanMain", "Pengaturan", {1090, 280, 170, 44}, {{&menu, "klikSetting"}}});
    menu.pagePaint = buildPaintShop(scene, *canvas, *controls);
}

} // namespace game
