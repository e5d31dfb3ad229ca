#include "session/covering_picture.h"

#include "session/search_session.h"

namespace tessalune {

CoveringPictureResult CoveringPicture(const BoardDefinition& board, std::int64_t number) {
    SearchSession session;
    session.SetUp(board);
    if (number <= 0) return {session.Picture(), 0};

    class Keeper : public SessionListener {
    public:
        explicit Keeper(std::int64_t wanted) : wanted_(wanted) {}
        std::optional<BoardPicture> kept;

        AfterCovering CoveringFound(const SearchSession& s) override {
            if (s.State().SolutionCount != wanted_) return AfterCovering::GoOn;
            kept = s.Picture();
            return AfterCovering::Stop;
        }

    private:
        std::int64_t wanted_;
    } keeper(number);
    session.Run(keeper);
    return {keeper.kept, session.State().SolutionCount};
}

}  // namespace tessalune
