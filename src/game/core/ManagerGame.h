#pragma once
// The farm scene's central state: the record of every grid cell (mirrored in the store), the
// tables the scene supplies for the whole farm, the mode the player has chosen and the game
// clock. One per farm scene, reached through Instance.
//
// Cell c's record is index c of ListIdLuoi (kind), timeStartLuoi (timer start, game-clock
// seconds, 0 = none), idGiaidoan (stage) and idcayruong (item), stored under "id",
// "timestart", "idgiaidoan" and "idcayruong" followed by c. Whoever writes an entry also
// writes its key at once, so memory and store always agree.
//
// Beside the game-clock start, which restarts every month, each timer start is also stored as
// wall-clock seconds under "wallstart" followed by c, so that an absence of any length, or a
// clock set back, is measured exactly. Saves from before it lack the key and fall back on the
// game clock.
#include <string>
#include <vector>

#include "game/core/FarmRun.h"
#include "platform/scene/Engine.h"

namespace farm {

class UiImage;

class ManagerGame final : public Component {
public:
    /// Set at creation; null once the scene is gone.
    static ManagerGame* Instance() { return FarmRun::find<ManagerGame>(); }

    // ---- scene data ----------------------------------------------------------------------
    std::vector<std::string> ListImgStt;  ///< mode indicator sprite by mode; [3] follows the chosen decoration
    std::vector<std::string> ListVatTrangTri;  ///< decoration sprite by decoration id
    std::vector<Template> sp;                  ///< template created for each object kind
    ObjectRef tragthai;                        ///< the on-screen mode indicator (a UiImage)
    std::vector<std::string> caymam, caytrung, caythuhoach;  ///< crop looks by crop id
    std::vector<int> giavattrangtri;  ///< decoration price in coins, by decoration id
    std::vector<int> expvattrangtri;  ///< experience for choosing a decoration, by id
    std::vector<int> timepttungcay;   ///< growth seconds by crop id (the tutorial rewrites 0-3)
    std::vector<int> giaSanPham;      ///< price in coins by object kind
    ObjectRef btback;                 ///< returns to the default mode
    ObjectRef shovelOn;               ///< shown while the shovel mode is on (the HUD's mark on its button)
    ObjectRef datngoai;  ///< neutral selection that takes a cell's highlight away
    Template effect;     ///< created where an object is placed
    ObjectRef charuong;  ///< parent of field plots

    // ---- cell records: the scene sets the length N of ListIdLuoi (the other three at least
    // as long); Awake fills them from the store ------------------------------------------
    std::vector<int> ListIdLuoi, timeStartLuoi, idGiaidoan, idcayruong;

    // ---- run time ------------------------------------------------------------------------
    int idstt = 1;               ///< current mode / kind to place: 1 field plot, 2 shovel, 3 decoration, 4+ kinds
    int idvattragtridcchon = 0;  ///< decoration chosen last
    int TimeNow = 0;             ///< game clock at the last refresh (scene start, LuuTimeNow)
    int WallNow = 0;             ///< wall-clock seconds at the same refresh (wallClockSeconds)
    int GiaTarGet = 0;           ///< price of the current mode, paid at placement

    /// Loads every cell record (runs before any other component's creation code uses Instance).
    void Awake() override;
    /// Takes the game clock.
    void OnEnable() override;
    /// Takes the indicator's image.
    void Start() override;
    void OnDestroy() override;

    // ---- records and clock --------------------------------------------------------------
    /// Takes the game clock; unless id is 9000 (an object without a cell), makes it the
    /// start of cell id's timer (game clock and wall clock).
    void LuuTimeNow(int id);
    /// Clears the start of cell id's timer.
    void clearStart(int id);
    /// Gives cell `to` the timer start of cell `from` (game clock and wall clock).
    void copyStart(int from, int to);
    /// Clears the record of cell id.
    void RemotePos(int id);
    /// Moves the record of cell posstart to cell posnew.
    void changeData(int posstart, int posnew);
    /// Seconds the timer of cell `id` has run by the last clock refresh. Every timed object
    /// measures its progress with this: exact across any absence from the wall-clock start;
    /// for an older record without one (or one before 2020), from the game-clock start,
    /// correct across one change of month. A start still in the future (the clock was set
    /// back), or none, gives 0.
    int elapsedAt(int id) const;
    /// The number of cells N.
    int cellCount() const { return int(ListIdLuoi.size()); }
    /// True for 0 ≤ id < N; otherwise logs that `what` was refused.
    bool checkCell(int id, const char* what) const;

    // ---- modes and placing ----------------------------------------------------------------
    void selectmode(int id);
    void SelectTrangTri(int id);
    void BackMacDinh();
    /// The shovel button: the shovel mode, or, when it is on already, back to field plots as
    /// btback does, so the button itself is the way out.
    void toggleShovel();
    /// Makes hiha the selection; the previous one loses its highlight (and, on a cell, its
    /// selected state).
    void selectObj(GameObject* hiha);
    /// Pays GiaTarGet and creates kind idvat at pos; false (message 0) when coins are short.
    bool InsSp(const GameObject& pos, int idvat);
    /// Re-creates a stored object of kind idvat at pos, free of charge.
    void loadStart(const GameObject& pos, int idvat);

private:
    void refreshClock();
    void storeRecord(const char* prefix, std::vector<int>& field, int id, int value);
    /// The template of a placeable kind, or null (logged) for a kind the scene cannot build.
    const Template* templateOf(int idvat) const;
    GameObject& createKind(const Template& tmpl, const GameObject& pos, int idvat);
    void showIndicator(const std::string& sprite);
    bool tutorialFlag(int i) const;

    UiImage* mtrangthai = nullptr;
    ObjectRef obj1, obj2;
    int clockYear_ = 1970, clockMonth_ = 1;  // of the last clock refresh
    std::vector<int> wallStart_;  // "wallstart" by cell, 0 = none (an older save)
};

}  // namespace farm
