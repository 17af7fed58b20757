set(BENCH_DEPS entry searchserver platform_controls platform_settings Qt6::Widgets)
