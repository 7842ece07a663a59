# make test  : install what is missing, configure, build and run every test
# make demo  : build and run the gallery
# make test-sanitize : the test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# make bench : the benchmarks
# make install-check : install into a folder, build the consumer example against it and load
#                      the installed design-time plug-ins into the installed ide-host
# make fuzz  : build the fuzz targets with clang and run each for FUZZ_SECONDS

BUILD    ?= build
ASAN     ?= build-asan
FUZZ     ?= build-fuzz
FUZZ_SECONDS ?= 12
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The project's own builds fail on warnings; users' builds only report them.
OWN_FLAGS := -DZV_WERROR=ON

PREFIX   := $(abspath $(BUILD))/install-root
CONSUMER := $(abspath $(BUILD))/consumer

.PHONY: deps configure build test test-sanitize demo bench install-check fuzz clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(OWN_FLAGS) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	@cmake -S . -B $(ASAN) -G Ninja $(OWN_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

demo: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gallery
	@cd $(BUILD) && ./examples/gallery/gallery

bench: build
	@ls $(BUILD)/bench/*_bench >/dev/null 2>&1 || { echo "No benchmarks built: Google Benchmark is missing." >&2; exit 1; }
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

install-check: build
	@rm -rf $(PREFIX) $(CONSUMER)
	@cmake --install $(BUILD) --prefix $(PREFIX) >/dev/null
	@cmake -S examples/consumer -B $(CONSUMER) -G Ninja -DCMAKE_PREFIX_PATH=$(PREFIX) >/dev/null
	@cmake --build $(CONSUMER)
	@$(CONSUMER)/consumer $(CONSUMER)/consumer.png
	@PKG_CONFIG_PATH=$(PREFIX)/lib/pkgconfig c++ -std=c++20 examples/consumer/main.cpp \
	  $$(PKG_CONFIG_PATH=$(PREFIX)/lib/pkgconfig pkg-config --cflags --libs zvdravik) -o $(CONSUMER)/consumer-pc
	@LD_LIBRARY_PATH=$(PREFIX)/lib $(CONSUMER)/consumer-pc $(CONSUMER)/consumer-pc.png
	@for p in $(PREFIX)/lib/design/*.so; do $(PREFIX)/bin/ide-host $$p >$(CONSUMER)/ide-host.txt || exit 1; \
	  [ "$$(grep -c '^palette: Dravik: ' $(CONSUMER)/ide-host.txt)" = 18 ] \
	  || { echo "install-check: $$p does not register the instruments" >&2; exit 1; }; done

fuzz: deps
	@scripts/fuzz $(FUZZ) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
